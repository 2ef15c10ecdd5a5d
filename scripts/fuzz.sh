#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz
# and runs each for FUZZ_SECONDS (default 60). Seeds are the bundled data
# files and the saved findings. A new finding is copied to
# $BUILD/findings/<target>/ and makes this script fail; `make test` replays
# only what someone moved to fuzz/regressions/<target>/ as a regression to
# keep, so a finding does not break the tests of whoever ran the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${FUZZ_SECONDS:-60}
BUILD=${FUZZ_BUILD:-build-fuzz}
JOBS=${JOBS:-6}
ONLY=${1:-}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZEB_FUZZ=ON \
      -DZEB_TESTS=OFF -DZEB_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target fuzzers -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
found=0
summary=()
for bin in "$BUILD"/fuzz/fuzz_*; do
  name=${bin##*/fuzz_}
  [ -n "$ONLY" ] && [ "$ONLY" != "$name" ] && continue
  corpus="$BUILD/corpus/$name"
  artifacts="$BUILD/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  rm -f "$artifacts"/*
  # Seed files and directories as listed by the build (';'-separated).
  IFS=';' read -r -a seeds < "$BUILD/fuzz/$name.seeds" || true
  for s in "${seeds[@]}" "fuzz/regressions/$name" "$BUILD/findings/$name"; do
    if [ -d "$s" ]; then
      find "$s" -maxdepth 1 -type f -exec cp -t "$corpus" {} +
    elif [ -f "$s" ]; then
      cp "$s" "$corpus/"
    fi
  done
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  echo "== fuzz $name for ${SECONDS_EACH}s"
  # Inputs up to 80 KB: well past the longest word the readers keep (255)
  # and the part of zeb.cfg they read (64 KiB), so the fuzzers reach both.
  set +e
  "$bin" "$corpus" "${dict[@]}" -max_total_time="$SECONDS_EACH" -timeout=5 -rss_limit_mb=2048 \
         -max_len=80000 -print_final_stats=1 -artifact_prefix="$artifacts/" \
         > "$BUILD/artifacts/$name.log" 2>&1
  rc=$?
  set -e
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/artifacts/$name.log" | grep -o '[0-9]*$' || echo "?")
  if compgen -G "$artifacts/*" >/dev/null; then
    mkdir -p "$BUILD/findings/$name"
    cp "$artifacts"/* "$BUILD/findings/$name/"
    found=1
    summary+=("$name: FINDING (exit $rc, $execs runs), see $BUILD/artifacts/$name.log; kept in $BUILD/findings/$name/ (move it to fuzz/regressions/$name/ to replay it in make test)")
  elif [ $rc -ne 0 ]; then
    found=1
    summary+=("$name: fuzzer exited $rc, see $BUILD/artifacts/$name.log")
  else
    summary+=("$name: clean, $execs runs, corpus $(ls "$corpus" | wc -l) inputs")
  fi
done
printf '%s\n' "${summary[@]}"
exit $found
