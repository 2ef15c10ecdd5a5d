#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any are missing.
set -euo pipefail

pkgs=(g++ cmake ninja-build pkg-config make libncurses-dev libgtest-dev
      libbenchmark-dev libtomlplusplus-dev tmux clang libclang-rt-14-dev)

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Please install them first:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
