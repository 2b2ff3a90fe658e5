// Keeps the page for offline use, one copy for each build, and keeps every
// open page on the copy it started with.
//
// Each build's files go into a cache of its own, fetched past the browser's
// HTTP cache so that no stale file is stored under the new build's name. A new
// build's worker takes over at once, but it answers every page (and every
// worker a page starts) from the cache of the build that page was loaded
// from: only a navigation gets the newest build. A build's cache is deleted
// once no open page or worker uses it.
//
// Which client uses which build is kept in a cache of its own (kClients), as
// the service worker may be stopped and started again between two requests.
// A worker is known by the build in its script's URL (?build=...), which
// the page adds, or else as its page's; a page tells its build in a message ({ type: 'client', build })
// and asks the newest build with { type: 'version' } on a MessageChannel port.

const kBuild = '@BUILD@';
const kRelease = @RELEASE@;
const kFiles = @FILES@;
const kPrefix = 'kondrela-';
const kCache = kPrefix + kBuild;
const kClients = 'kondrela:clients';

const clientBuilds = new Map();
const clientKey = (id) => new URL(`__client/${encodeURIComponent(id)}`, self.registration.scope).href;

async function rememberClient(id, build) {
  if (!id || clientBuilds.get(id) === build) return;
  clientBuilds.set(id, build);
  const store = await caches.open(kClients);
  await store.put(clientKey(id), new Response(build));
}

async function rememberedBuild(id) {
  if (clientBuilds.has(id)) return clientBuilds.get(id);
  const stored = await (await caches.open(kClients)).match(clientKey(id));
  if (!stored) return null;
  const build = await stored.text();
  clientBuilds.set(id, build);
  return build;
}

// The build a client runs: as remembered, else the newest.
async function buildOf(id) {
  return (id && (await rememberedBuild(id))) || kBuild;
}

// The build a request is answered from. A navigation gets the newest; a
// worker's script the build its URL names (else its page's), and the worker
// is remembered with it; anything else its client's.
async function buildFor(event) {
  const request = event.request;
  if (request.mode === 'navigate') return kBuild;
  if (request.destination !== 'worker') return buildOf(event.clientId);
  const named = new URL(request.url).searchParams.get('build');
  const build = named && (await caches.has(kPrefix + named)) ? named : await buildOf(event.clientId);
  if (event.resultingClientId) await rememberClient(event.resultingClientId, build);
  return build;
}

async function cacheOf(build) {
  // caches.open would make an empty cache of a name that is gone.
  return caches.open((await caches.has(kPrefix + build)) ? kPrefix + build : kCache);
}

// Deletes the caches of builds that no open client uses, and forgets the
// clients that are gone.
async function dropUnusedBuilds() {
  const open = await self.clients.matchAll({ includeUncontrolled: true, type: 'all' });
  const openIds = new Set(open.map((client) => client.id));
  const used = new Set([kCache]);
  const store = await caches.open(kClients);
  for (const request of await store.keys()) {
    const id = decodeURIComponent(request.url.slice(request.url.lastIndexOf('/') + 1));
    if (openIds.has(id)) {
      used.add(kPrefix + (await rememberedBuild(id)));
    } else {
      clientBuilds.delete(id);
      await store.delete(request);
    }
  }
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith(kPrefix) && !used.has(name)).map((name) => caches.delete(name)));
}

async function install() {
  const cache = await caches.open(kCache);
  try {
    await Promise.all(kFiles.map(async (file) => {
      const response = await fetch(new Request(file, { cache: 'reload' }));
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }));
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim().then(dropUnusedBuilds));
});

async function answer(event) {
  const build = await buildFor(event);
  if (event.request.mode === 'navigate') event.waitUntil(dropUnusedBuilds().then(() => rememberClient(event.resultingClientId, kBuild)));
  // The page's URL parameters do not change its files.
  const cached = await (await cacheOf(build)).match(event.request, { ignoreSearch: true });
  return cached ?? fetch(event.request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(answer(event));
});

self.addEventListener('message', (event) => {
  const { data, source } = event;
  if (data?.type === 'client' && typeof data.build === 'string' && source?.id) {
    event.waitUntil(caches.has(kPrefix + data.build).then((known) => known && rememberClient(source.id, data.build)));
  } else if (data?.type === 'version' && event.ports[0]) {
    event.ports[0].postMessage({ build: kBuild, ...kRelease });
  }
});
