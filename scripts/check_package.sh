#!/usr/bin/env bash
# Checks the Debian package made by `make package` with lintian: no errors,
# no warnings. Usage: scripts/check_package.sh [BUILD_DIR]
set -euo pipefail
BUILD=${1:-build}
shopt -s nullglob
debs=("$BUILD"/zebmuster-*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "no package in $BUILD: run make package" >&2; exit 1; }
echo "== Checking ${debs[*]} with lintian"
lintian --fail-on error,warning "${debs[@]}"
