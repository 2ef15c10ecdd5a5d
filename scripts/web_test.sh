#!/usr/bin/env bash
# Builds the web page and drives it in headless Chromium, and renders the
# scenario cards of the native build there. Exits 77 (skipped)
# only when emscripten, Chromium or node is not installed.
# Usage: scripts/web_test.sh [NATIVE_BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
JOBS=${2:-$(nproc)}
for tool in emcc chromium node npm; do
  command -v "$tool" >/dev/null || { echo "SKIP: web page test: $tool not installed (scripts/setup.sh web)"; exit 77; }
done
[ -d tests/web/node_modules/puppeteer-core ] || (cd tests/web && npm ci --no-audit --no-fund)
scripts/web_build.sh "$BUILD" "$JOBS"
node tests/web/page_test.mjs "$BUILD/web" "$BUILD/web-shots"
node tests/web/card_test.mjs "$BUILD/zebmuster" "$BUILD/play" "$BUILD/web-shots"
node tests/web/files_test.mjs "$BUILD/web" "$BUILD/web-shots"
node tests/web/screen_test.mjs "$BUILD/web" "$BUILD/web-shots"
node tests/web/share_test.mjs "$BUILD/web" "$BUILD/zebmuster" "$BUILD/play" "$BUILD/web-shots"
# The sizes in the README are those of this page.
scripts/readme_figures.py --web "$BUILD/web" --check
