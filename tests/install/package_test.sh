#!/usr/bin/env bash
# Makes the Debian package from the build, runs lintian on it, and checks
# that it would install: apt resolves it against this machine's Debian
# packages, and unpacked into a scratch root its menu entry resolves.
#
# package_test.sh BUILD_DIR APP_ID SANITIZED
set -euo pipefail
build="$1"
app_id="$2"
sanitized="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [[ "$sanitized" == ON ]]; then
  # The package is made from the optimised build; sanitizer runtimes would
  # make its binaries depend on libasan and trip lintian for no reason.
  echo "skipped: the sanitizer build is not packaged"
  exit 77
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

out="$build/package-test"
rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out.log" 2>&1 || { cat "$out.log"; fail "cpack failed"; }
debs=("$out"/*.deb)
[[ ${#debs[@]} == 1 && -f "${debs[0]}" ]] || fail "cpack made no single .deb: ${debs[*]}"
deb="${debs[0]}"
echo "made $(basename "$deb")"

echo "== lintian --fail-on error,warning"
status=0
lintian --fail-on error,warning "$deb" > "$out/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
(( status == 0 )) || fail "lintian found errors or warnings"
echo "lintian: no errors, no warnings"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Section)" == education ]] || fail "section $(field Section)"
depends="$(field Depends)"
for needed in qt6-qpa-plugins fonts-liberation libqt6widgets6; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
echo "Depends: $depends"

# As on a machine with nothing installed: an empty package status leaves apt
# to resolve every dependency from Debian's archive alone.
echo "== apt-get install --simulate, from an empty system"
: > "$out/empty-status"
apt-get -o Dir::State::status="$out/empty-status" install --simulate --no-install-recommends "$deb" \
  > "$out/apt.log" 2>&1 || { cat "$out/apt.log"; fail "apt cannot install it"; }
grep -E '^Inst kondrela ' "$out/apt.log" || fail "apt would not install kondrela: $(cat "$out/apt.log")"
for needed in qt6-qpa-plugins fonts-liberation libqt6widgets6; do
  grep -q "^Inst $needed " "$out/apt.log" || fail "apt would not bring $needed"
done
echo "apt would install $(grep -c '^Inst ' "$out/apt.log") packages with it"

echo "== unpacked into a scratch root"
dpkg-deb -x "$deb" "$out/root"
"$here/installed_tree_test.sh" "$out/root" /usr "$app_id"
file "$out/root/usr/bin/kondrela" | grep -q ', stripped' || fail "the program is not stripped"
