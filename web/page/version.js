// The build this page runs (version.json from the page's own copy) in the
// about line above the window, the offline copy (../sw.js), and the note that
// a newer build is ready, with a button that reloads. The page never reloads
// by itself: a whiteboard's lesson is not cut short by a deployment.

const kUpdateCheckMs = 60 * 60 * 1000;  // how often the host is asked for a new build

let pageRelease = null;
let releaseRead = null;
let registration = null;

// The name of the build this page was loaded from (null until known).
export const pageBuild = () => pageRelease?.build ?? null;

// A worker's script of this page's build: the service worker answers it from
// that build's files (../sw.js), or, without the build, from its page's.
export function workerScriptOfPageBuild(url) {
  if (pageBuild()) url.searchParams.set('build', pageBuild());
  return url;
}


// The newest build the service worker has, or null when it does not answer.
function askVersion(worker) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = ({ data }) => resolve(data);
    worker.postMessage({ type: 'version' }, [channel.port2]);
    setTimeout(() => resolve(null), 5000);
  });
}

async function readRelease() {
  try {
    const response = await fetch(new URL('../version.json', import.meta.url));
    return response.ok ? await response.json() : null;
  } catch {
    return null;
  }
}

// The build the page runs, as its version.json says (null without one), read once.
export function readPageRelease() {
  releaseRead ??= readRelease().then((release) => {
    pageRelease = release;
    return release;
  });
  return releaseRead;
}

function showNewer(tr) {
  const controller = navigator.serviceWorker.controller;
  if (!controller || !pageRelease) return;
  // The worker in charge learns which build this page runs, so it keeps
  // serving that build's files to it.
  controller.postMessage({ type: 'client', build: pageRelease.build });
  askVersion(controller).then((newest) => {
    const note = document.getElementById('updateNote');
    const newer = newest !== null && newest.build !== pageRelease.build;
    if (newer) note.querySelector('span').textContent = tr('releaseReady', newest.version);
    note.hidden = !newer;
  });
}

export async function startOfflineCopy(tr) {
  const reload = document.querySelector('#updateNote button');
  reload.textContent = tr('releaseReload');
  reload.addEventListener('click', () => location.reload());
  await readPageRelease();
  if (pageRelease) document.getElementById('about').textContent = tr('releaseAbout', pageRelease.version, pageRelease.commit);
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.addEventListener('controllerchange', () => showNewer(tr));
  showNewer(tr);
  try {
    registration = await navigator.serviceWorker.register(new URL('../sw.js', import.meta.url));
    setInterval(() => registration.update().catch(() => {}), kUpdateCheckMs);
  } catch (error) {
    console.warn('Kondrela: no offline copy:', error);
  }
}

// For the tests: asks the host for a new build now.
export const checkForUpdate = () => registration?.update();
