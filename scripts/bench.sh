#!/usr/bin/env bash
# All performance figures side by side: the Google Benchmark figures of the
# core and the file reader, then the whole-program figures measured on a
# pseudo-terminal. Usage: scripts/bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}

echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
# Warnings (a debug build, CPU scaling) go to standard error and stay visible.
csv=$("$BUILD/bench/zeb_bench" --benchmark_format=csv --benchmark_min_time=0.5)
echo "$csv" | sed -n '/^name,/,$p' | column -s, -t
echo

row() { printf '%-46s %-24s %-22s %s\n' "$@"; }
row "figure" "measured" "goal" ""
# name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,label,...
gen=$(echo "$csv" | awk -F, '$1 ~ /BM_GenerateScenario/ {printf "%.0f", $7}')
nat=$(echo "$csv" | awk -F, '$1 ~ /BM_ReadLargestNationFile/ {print $3, $5}')
if [ -n "$gen" ]; then
  row "scenarios generated per second (one core)" "$gen /s" "> 100000 /s" "$([ "$gen" -gt 100000 ] && echo met || echo MISSED)"
fi
if [ -n "$nat" ]; then
  read -r t unit <<< "$nat"
  us=$(awk -v t="$t" -v u="$unit" 'BEGIN { f = u == "ns" ? 0.001 : u == "ms" ? 1000 : 1; printf "%.1f", t * f }')
  row "read and filter the largest nationality file" "$us us" "< 1000 us" "$(awk -v v="$us" 'BEGIN { print v < 1000 ? "met" : "MISSED" }')"
fi
"$BUILD/bench/zeb_term_bench"
scripts/web_bench.sh "$BUILD"
