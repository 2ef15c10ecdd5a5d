#!/usr/bin/env bash
# Checks the Debian package made by `make package` with lintian: no errors,
# no warnings. Usage: scripts/check_package.sh [BUILD_DIR]
set -euo pipefail
BUILD=${1:-build}
shopt -s nullglob
debs=("$BUILD"/zebmuster_*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "no package in $BUILD: run make package" >&2; exit 1; }
echo "== Checking ${debs[*]} with lintian"
lintian --fail-on error,warning "${debs[@]}"
for deb in "${debs[@]}"; do
  # Named as Debian names packages; the game in /usr/games, the tool in /usr/bin.
  want="$(dpkg-deb -f "$deb" Package)_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb"
  [ "$(basename "$deb")" = "$want" ] || { echo "$deb: should be named $want" >&2; exit 1; }
  contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
  for f in ./usr/games/zebmuster ./usr/bin/zebdata ./usr/libexec/zebmuster; do
    grep -qx "$f" <<<"$contents" || { echo "$deb: $f is missing" >&2; exit 1; }
  done
done
echo "== Package name and layout: fine"
