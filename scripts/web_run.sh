#!/usr/bin/env bash
# Serves the built web page on this machine only. Usage: scripts/web_run.sh [WEB_DIR]
set -euo pipefail
DIR=${1:-build/web}
PORT=${PORT:-8080}
[ -f "$DIR/index.html" ] || { echo "no web page in $DIR (make web)" >&2; exit 1; }
echo "Zebmuster in the browser: http://localhost:$PORT/  (Ctrl+C stops the server)"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$DIR"
