#!/usr/bin/env bash
# Installs the Debian packages of a profile, when any are missing.
# Usage: scripts/setup.sh [play|dev]
#   play  what building and playing needs (make run, make install)
#   dev   play, and the tools of make test, make bench and make fuzz
set -euo pipefail

play=(g++ cmake ninja-build pkg-config make libncurses-dev libtomlplusplus-dev)
dev=("${play[@]}" libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev lintian)

profile=${1:-play}
case "$profile" in
  play) pkgs=("${play[@]}") ;;
  dev) pkgs=("${dev[@]}") ;;
  *) echo "usage: scripts/setup.sh [play|dev]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "== Installing the packages '$profile' needs: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Please install them first (as root):" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
