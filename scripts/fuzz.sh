#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in a build tree of their own and runs each for a fixed
# time. Exits non-zero when any harness finds a crash, a hang, a broken promise or a leak.
#
#   FUZZ_SECONDS    seconds per harness (default 20)
#   FUZZ_TIMEOUT    seconds one input may take before it counts as a hang (default 5)
#   FUZZ_HARNESSES  which harnesses to run (default: all five)
#   FUZZ_BUILD_DIR  the build tree (default build-fuzz)
#
# The seed corpora in fuzz/corpus/ are only read. Inputs found while fuzzing, the logs and any
# reproducer stay in the build tree, so a run leaves the work tree clean. A reproducer runs again
# with: build-fuzz/fuzz_<name> build-fuzz/findings/<name>/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${FUZZ_SECONDS:-20}
TIMEOUT=${FUZZ_TIMEOUT:-5}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
HARNESSES=${FUZZ_HARNESSES:-number_reader expression composite settings_file batch_line}

cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets=()
for h in $HARNESSES; do targets+=("fuzz_$h"); done
mkdir -p "$BUILD/logs"
if ! cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target "${targets[@]}" >"$BUILD/logs/build.log" 2>&1; then
  grep -E 'error|FAILED' "$BUILD/logs/build.log" | head -n 40
  echo "fuzz: the harnesses did not build (log: $BUILD/logs/build.log)"
  exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The harnesses choose their own separators; the desktop's locale plays no part.
export LC_ALL=C.UTF-8

declare -A dicts=([expression]=fuzz/expression.dict [settings_file]=fuzz/settings.dict)
declare -A maxlen=([settings_file]=8192)

failed=()
for h in $HARNESSES; do
  corpus="$BUILD/corpus/$h"
  findings="$BUILD/findings/$h"
  log="$BUILD/logs/$h.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  args=(-max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -rss_limit_mb=2048
        -max_len="${maxlen[$h]:-512}" -print_final_stats=1 -artifact_prefix="$findings/")
  [ -n "${dicts[$h]:-}" ] && args+=(-dict="${dicts[$h]}")
  echo "fuzz: $h for ${SECONDS_EACH}s"
  if "$BUILD/fuzz_$h" "${args[@]}" "$corpus" "fuzz/corpus/$h" >"$log" 2>&1; then
    # The last status line: inputs run, coverage, rate.
    grep -E '^#[0-9]+\s+(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -n 1 | sed 's/^/  /'
    grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log" | sed 's/^/  /'
  else
    failed+=("$h")
    echo "fuzz: $h FOUND SOMETHING (log: $log, reproducers in $findings/)"
    grep -E 'broken promise|input:|ERROR: |SUMMARY: |runtime error|ALARM|deadly signal' "$log" | head -n 12 | sed 's/^/  /'
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in: ${failed[*]}"
  exit 1
fi
echo "fuzz: nothing found"
