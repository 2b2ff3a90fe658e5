#!/usr/bin/env bash
# The staged installation as a desktop sees it: the menu entry's Exec and Icon
# resolve to an installed program and icons of the sizes their folders name,
# the metainfo points at the installed menu entry, and the manual pages read
# without warnings.
#
# installed_tree_test.sh STAGED_ROOT PREFIX APP_ID
set -euo pipefail
root="$1"
prefix="$2"
app_id="$3"
share="$root$prefix/share"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop="$share/applications/$app_id.desktop"
[[ -f "$desktop" ]] || fail "no menu entry $desktop"
key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }

# Exec names the program by its name alone, found on the PATH in bin.
exec_line="$(key Exec)"
program="${exec_line%% *}"
[[ "$program" != */* ]] || fail "Exec uses a path: $exec_line"
[[ -x "$root$prefix/bin/$program" ]] || fail "Exec=$exec_line: no program $prefix/bin/$program"
grep -q "^Exec=$program --language en\$" "$desktop" || fail "no English action starting $program"

# Icon is the application id, found in the hicolor theme at every size.
icon="$(key Icon)"
[[ "$icon" == "$app_id" ]] || fail "Icon=$icon, not the application id $app_id"
svg="$share/icons/hicolor/scalable/apps/$icon.svg"
[[ -f "$svg" ]] || fail "no scalable icon $svg"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$svg" \
  || fail "the scalable icon is not well-formed XML"
sizes=0
for png in "$share"/icons/hicolor/*x*/apps/"$icon".png; do
  [[ -f "$png" ]] || fail "no PNG icons for $icon"
  folder="$(basename "$(dirname "$(dirname "$png")")")"
  actual="$(identify -format '%wx%h' "$png")"
  [[ "$actual" == "$folder" ]] || fail "$png is $actual"
  # Not an empty picture: the icon's blue atoms are there.
  blue="$(convert "$png" -alpha off -fuzz 25% -fill black +opaque '#0000FF' -fill white -opaque '#0000FF' \
    -format '%[fx:mean]' info:)"
  awk -v b="$blue" 'BEGIN { exit !(b > 0.05) }' || fail "$png shows no atoms"
  sizes=$((sizes + 1))
done
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [[ -f "$share/icons/hicolor/$size/apps/$icon.png" ]] || fail "no $size icon"
done
echo "Exec=$exec_line and Icon=$icon resolve; $sizes PNG sizes and the SVG"

# The metainfo launches the installed menu entry.
metainfo="$share/metainfo/$app_id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $app_id.desktop"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"

# Every installed manual page is compressed and reads without a warning.
pages=0
for page in "$share"/man/man1/*; do
  [[ "$page" == *.gz ]] || fail "uncompressed manual page $page"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [[ -z "$warnings" ]] || fail "$page: $warnings"
  pages=$((pages + 1))
done
[[ -f "$share/man/man1/$program.1.gz" ]] || fail "no manual page for $program"
echo "$pages manual page(s) read without warnings"
