#!/usr/bin/env bash
# Serves the built web page on this machine only, compressed as a static
# host sends it. Usage: scripts/web_run.sh [WEB_DIR]
set -euo pipefail
DIR=${1:-build/web}
PORT=${PORT:-8080}
[ -f "$DIR/index.html" ] || { echo "no web page in $DIR (make web)" >&2; exit 1; }
echo "Zebmuster in the browser: http://localhost:$PORT/  (Ctrl+C stops the server)"
exec python3 "$(dirname "$0")/web_serve.py" "$DIR" "$PORT"
