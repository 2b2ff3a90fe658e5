#!/usr/bin/env bash
# Installs whatever Debian packages of scripts/debian-packages.txt are missing:
# those at the top of the list always, those of a [section] only when it is
# named (scripts/setup.sh fuzz). Quick and silent when all are there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The packages of the list's top and of the sections named on the command line.
wanted_packages() {
  awk -v sections=" $* " '
    { sub(/#.*/, ""); gsub(/[[:space:]]+/, "") }
    /^$/ { next }
    /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
    section == "" || index(sections, " " section " ") { print }
  ' "$here/debian-packages.txt"
}

missing=()
while read -r package; do
  status="$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done < <(wanted_packages "$@")
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing Debian packages: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm comes with node from some sources and as Debian's own package with
# Debian's node; only a machine without it gets Debian's.
if ! command -v npm > /dev/null; then
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm
fi
