#!/usr/bin/env bash
# The web page's figures, measured in headless Chromium; scripts/bench.sh
# calls it. Usage: scripts/web_bench.sh [NATIVE_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
for tool in emcc chromium node; do
  command -v "$tool" >/dev/null || { echo "web figures skipped: $tool not installed (scripts/setup.sh web)"; exit 0; }
done
[ -d tests/web/node_modules/puppeteer-core ] || (cd tests/web && npm ci --no-audit --no-fund)
scripts/web_build.sh "$BUILD" >/dev/null
node tests/web/bench.mjs "$BUILD/web"
