#!/usr/bin/env bash
# Writes the web edition as a static folder that any static server can host,
# at its root or under a sub-path (every URL in it is relative):
#
#   scripts/build-web.sh DIR
#
# DIR gets index.html, the page's modules (page/), the core in WebAssembly
# with its loader (core/), the fonts with their licence (fonts/), the icons,
# the web app manifest and the service worker that keeps it all for offline
# use, and version.json (the version shown, the commit and the build's
# name). The window's layout and texts come from ui/main_window.ui and
# translations/kondrela_en.ts (the measuring panel's from
# ui/measuring_window.ui), the discs from the desktop's own sprites
# (tools/disc-masks), all made anew on every build.
#
# The native tools are built in $KONDRELA_WEB_TOOLS_BUILD (build/release),
# the core by scripts/build-wasm.sh in $KONDRELA_WASM_BUILD (build/wasm).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ $# -ne 1 || -z "$1" ]]; then
  echo "usage: scripts/build-web.sh DIR" >&2
  exit 2
fi
out="$1"
tools_build="${KONDRELA_WEB_TOOLS_BUILD:-build/release}"

# The native helpers: the disc masks and the icon's PNGs.
if [[ ! -f "$tools_build/build.ninja" ]]; then
  cmake -S . -B "$tools_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
fi
cmake --build "$tools_build" --target kondrela-disc-masks render_icon > /dev/null

# The core: the session in WebAssembly and its loader.
wasm_build="${KONDRELA_WASM_BUILD:-build/wasm}"
scripts/build-wasm.sh "$wasm_build"

staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
mkdir -p "$staging/page" "$staging/core" "$staging/fonts" "$staging/icons"

cp web/index.html web/manifest.webmanifest "$staging/"
cp web/page/*.js web/page/*.css "$staging/page/"
cp web/core/kondrela-core.js "$wasm_build/kondrela-core.wasm" "$staging/core/"
node web/tools/window-json.mjs ui/main_window.ui translations/kondrela_en.ts "$staging/page/window.json" ui/measuring_window.ui
"$tools_build/tools/disc-masks/kondrela-disc-masks" "$staging/page/disc-masks.json"

fonts=/usr/share/fonts/truetype/liberation
for face in LiberationSans-Regular LiberationSans-Bold LiberationSerif-Bold; do
  cp "$fonts/$face.ttf" "$staging/fonts/"
done
cp /usr/share/doc/fonts-liberation/copyright "$staging/fonts/LICENSE.txt"

icon=desktop/example.kondrela.Kondrela.svg
cp "$icon" "$staging/icons/kondrela.svg"
for size in 192 512; do
  "$tools_build/desktop/render_icon" "$icon" "$size" "$staging/icons/kondrela-$size.png"
done

# The build's version, which the page shows: the project's, with
# $KONDRELA_VERSION_SUFFIX after it, and the commit it was built from.
release=$(sed -n 's/^project(kondrela VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)${KONDRELA_VERSION_SUFFIX:-}
commit=$(git rev-parse --short=12 HEAD 2> /dev/null || echo unknown)
RELEASE="$release" COMMIT="$commit" node -e '
  process.stdout.write(JSON.stringify({ version: process.env.RELEASE, commit: process.env.COMMIT }));' > "$staging/release.json"

# The service worker caches every file under the build's name, which
# changes with any of them; version.json tells the page that name.
(
  cd "$staging"
  files=$(find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  build=$(for f in $files; do sha256sum "$f"; done | sha256sum | cut -c1-16)
  list=$(printf '%s\n' "./" version.json $files | grep -vx release.json | sed 's/.*/  "&",/' | sed '$ s/,$//')
  list=$(printf '[\n%s\n]' "$list")
  LIST="$list" BUILD="$build" node -e '
    const fs = require("fs");
    const release = JSON.parse(fs.readFileSync("release.json", "utf8"));
    fs.writeFileSync("version.json", JSON.stringify({ ...release, build: process.env.BUILD }) + "\n");
    fs.rmSync("release.json");
    const text = fs.readFileSync(process.argv[1], "utf8").replace("@BUILD@", process.env.BUILD)
      .replace("@RELEASE@", JSON.stringify(release)).replace("@FILES@", process.env.LIST);
    fs.writeFileSync("sw.js", text);' "$OLDPWD/web/sw.js"
)

mkdir -p "$out"
# Only what this build wrote is replaced; the folder may be served meanwhile.
rm -rf "${out:?}/page" "${out:?}/core" "${out:?}/fonts" "${out:?}/icons"
cp -r "$staging"/. "$out/"
echo "$out"
