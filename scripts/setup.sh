#!/usr/bin/env bash
# Installs the Debian packages of a profile, when any are missing.
# Usage: scripts/setup.sh [play|dev|web]
#   play  what building and playing needs (make run, make install)
#   dev   play, and the tools of make test, make bench and make fuzz
#   web   play, and what the web page and its browser test need (make web)
set -euo pipefail

play=(g++ cmake ninja-build pkg-config make libncurses-dev libtomlplusplus-dev)
dev=("${play[@]}" libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev clang-format clang-tidy lintian)
web=("${play[@]}" emscripten chromium fonts-dejavu-core python3-fonttools python3-brotli)

profile=${1:-play}
case "$profile" in
  play) pkgs=("${play[@]}") ;;
  dev) pkgs=("${dev[@]}") ;;
  # Any node with npm drives the browser (emscripten brings Debian's node).
  web) pkgs=("${web[@]}"); command -v npm >/dev/null || pkgs+=(npm) ;;
  *) echo "usage: scripts/setup.sh [play|dev|web]" >&2; exit 2 ;;
esac

# The browser driver of the web page's test, from npm.
web_driver() {
  local dir
  dir="$(dirname "$0")/../tests/web"
  [ "$profile" = web ] && [ ! -d "$dir/node_modules/puppeteer-core" ] || return 0
  echo "== Installing the browser driver (npm) in tests/web"
  (cd "$dir" && npm ci --no-audit --no-fund)
}

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  web_driver
  exit 0
fi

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
web_driver
