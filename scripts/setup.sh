#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any are missing.
# `setup.sh web` also installs what the web page and its browser test need.
set -euo pipefail

pkgs=(g++ cmake ninja-build pkg-config make libncurses-dev libgtest-dev
      libbenchmark-dev libtomlplusplus-dev tmux clang libclang-rt-14-dev)

web=(emscripten chromium fonts-dejavu-core python3-fonttools python3-brotli)
if [ "${1:-}" = web ]; then
  pkgs+=("${web[@]}")
  # Any node with npm will do (emscripten brings Debian's node).
  command -v npm >/dev/null || pkgs+=(npm)
fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
install_web_driver() {
  [ "${1:-}" = web ] || return 0
  local dir
  dir="$(dirname "$0")/../tests/web"
  [ -d "$dir/node_modules/puppeteer-core" ] && return 0
  (cd "$dir" && npm ci --no-audit --no-fund)
}
if [ ${#missing[@]} -eq 0 ]; then
  install_web_driver "${1:-}"
  exit 0
fi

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
install_web_driver "${1:-}"
