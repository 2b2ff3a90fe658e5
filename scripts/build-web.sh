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
# name): the build's target kondrela_web_site (cmake/web-site.cmake), made in
# $KONDRELA_WEB_TOOLS_BUILD (build/release) and copied here. With
# $KONDRELA_VERSION_SUFFIX the copy shows the project's version with that
# after it, as a build of its own.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ $# -ne 1 || -z "$1" ]]; then
  echo "usage: scripts/build-web.sh DIR" >&2
  exit 2
fi
out="$1"
build="${KONDRELA_WEB_TOOLS_BUILD:-build/release}"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF -DKONDRELA_WEB=ON > /dev/null
elif ! grep -q '^KONDRELA_WEB:BOOL=ON$' "$build/CMakeCache.txt"; then
  cmake -S . -B "$build" -DKONDRELA_WEB=ON > /dev/null
fi
cmake --build "$build" --target kondrela_web_site > /dev/null
site="$(sed -n 's/^KONDRELA_WEB_SITE_DIR:PATH=//p' "$build/CMakeCache.txt")"

mkdir -p "$out"
# Only what the build writes is replaced; the folder may be served meanwhile.
if [[ "$(realpath "$site")" != "$(realpath "$out")" ]]; then
  rm -rf "${out:?}/page" "${out:?}/core" "${out:?}/fonts" "${out:?}/icons"
  cp -r "$site"/. "$out/"
fi
if [[ -n "${KONDRELA_VERSION_SUFFIX:-}" ]]; then
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")$KONDRELA_VERSION_SUFFIX"
  node web/tools/service-worker.mjs web/sw.js "$out" "$version"
fi
echo "$out"
