#!/usr/bin/env bash
# The code's layout (clang-format) and its naming rule and ban on mutable
# globals (clang-tidy, .clang-tidy), over every tracked C++ file.
# Usage: scripts/check_style.sh [BUILD_DIR] [JOBS]
set -uo pipefail
BUILD=${1:-build}
JOBS=${2:-$(nproc)}
cd "$(dirname "$0")/.."
root=$PWD
status=0

echo "== Checking the layout with clang-format"
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
    echo "clang-format: the files above differ; run: git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
    status=1
fi

echo "== Checking names and globals with clang-tidy"
[ -f "$BUILD/compile_commands.json" ] || { echo "no $BUILD/compile_commands.json: build first" >&2; exit 1; }
# The files the native build compiles (the web page's own sources need
# emscripten's headers and are left to the layout check).
mapfile -t sources < <(python3 - "$BUILD/compile_commands.json" "$root" <<'PY'
import json, os, subprocess, sys
db, root = sys.argv[1], sys.argv[2]
tracked = set(subprocess.run(["git", "ls-files", "*.cpp"], capture_output=True, text=True, cwd=root).stdout.split())
seen = set()
for e in json.load(open(db)):
    f = os.path.relpath(os.path.join(e["directory"], e["file"]), root)
    if f in tracked and f not in seen:
        seen.add(f)
        print(f)
PY
)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%s\n' "${sources[@]}" | xargs -P "$JOBS" -n 4 clang-tidy -p "$BUILD" --quiet \
    --header-filter="^$root/(app|bench|console|core|files|fuzz|screens|tests|tools)/" >"$log" 2>/dev/null
if grep -q "error:\|warning:" "$log"; then
    grep -A3 "error:\|warning:" "$log" | awk '!seen[$0]++' >&2
    echo "clang-tidy: $(grep -c 'error:\|warning:' "$log") findings" >&2
    status=1
fi

# clang-tidy has no check for a mutable static inside a function.
echo "== Checking for mutable function-local statics"
if git ls-files -z '*.cpp' '*.h' ':!:console/*' | xargs -0 grep -nP '^\s+static\s+(?!const\b|constexpr\b|inline\b|void\b|std::string\s+\w+\()(thread_local\s+)?[\w:<>, ]+[\s&*]+\w+\s*(=[^=]|\{|;|\[)' ; then
    echo "mutable static objects above: pass the state in instead" >&2
    status=1
fi
[ $status -eq 0 ] && echo "== Layout, names and globals: fine"
exit $status
