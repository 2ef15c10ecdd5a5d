#!/usr/bin/env bash
# Builds the web page into BUILD/web (index.html, the script, the .wasm, the
# bundled data, the font) from a native build's staged data files.
# Usage: scripts/web_build.sh [NATIVE_BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
JOBS=${2:-$(nproc)}
WEB_BUILD=${WEB_BUILD:-build-web}
OUT=$BUILD/web

command -v emcmake >/dev/null || { echo "emscripten is missing (scripts/setup.sh web)" >&2; exit 1; }
# Debian's emscripten runs its JavaScript optimizer with the installed node,
# which finds Debian's own JavaScript modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The system cache holds prebuilt libraries but may not be writable (emcc
# takes a lock in it); then a cache of our own, built once.
if ! [ -w /usr/share/emscripten/cache ]; then
  export EM_CACHE=$PWD/$WEB_BUILD/em-cache
fi

# Only the data files go into the bundle, never what a player left in play/.
mkdir -p "$WEB_BUILD/bundle"
rm -f "$WEB_BUILD"/bundle/*
cp -p "$BUILD"/play/*.dat "$WEB_BUILD/bundle/"

if [ ! -f "$WEB_BUILD/build.ninja" ]; then
  emcmake cmake -S . -B "$WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_CXX_FLAGS=-fexceptions -DZEB_WEB_DATA="$PWD/$WEB_BUILD/bundle"
fi
cmake --build "$WEB_BUILD" -j "$JOBS"

rm -rf "$OUT"
mkdir -p "$OUT"
cp "$WEB_BUILD"/zebmuster.js "$WEB_BUILD"/zebmuster.wasm "$WEB_BUILD"/zebmuster.data "$OUT/"
cp web/index.html web/zeb.js web/files.js web/zeb.css web/manifest.webmanifest web/icon.svg web/icon-*.png "$OUT/"

# The screen font: DejaVu Sans Mono cut down to the code page's glyphs.
font=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
unicodes=$( { printf 'U+%04X\n' $(seq 32 126); grep -o "\\\\u[0-9A-F]\{4\}" console/cp437.h | sed 's/\\u/U+/'; } | sort -u | paste -sd,)
# Debian's python, which has Debian's fontTools.
if /usr/bin/python3 -c 'import fontTools.subset, brotli' 2>/dev/null; then
  /usr/bin/python3 -m fontTools.subset "$font" --unicodes="$unicodes" --flavor=woff2 --layout-features='' --drop-tables+=FFTM \
    --output-file="$OUT/zebmono.woff2"
else
  echo "fontTools or brotli missing: the page uses the installed monospace font" >&2
fi
# The offline copy: the service worker's cache is named after this build's
# files, so a new build replaces the old cache whole.
files=$(cd "$OUT" && ls | sort)
version=$(cd "$OUT" && cat $files | sha256sum | cut -c1-16)
list=$(printf "'%s', " $files)
sed -e "s|@VERSION@|$version|" -e "s|/\*@FILES@\*/|$list|" web/sw.js > "$OUT/sw.js"

# Compressed copies beside the files, for hosts that send them as they are
# (scripts/web_run.sh does); the font is compressed already.
for f in "$OUT"/*; do
  case $f in *.woff2|*.png) continue ;; esac
  gzip -9 -n -k "$f"
done
if /usr/bin/python3 -c 'import brotli' 2>/dev/null; then
  /usr/bin/python3 - "$OUT" <<'PY'
import brotli, pathlib, sys
for f in pathlib.Path(sys.argv[1]).iterdir():
    if f.suffix not in ('.gz', '.woff2', '.png'):
        f.with_name(f.name + '.br').write_bytes(brotli.compress(f.read_bytes(), quality=11))
PY
fi
echo "Web page built in $OUT"
