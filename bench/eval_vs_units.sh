#!/usr/bin/env bash
# Side by side: `mesurio eval` and the calculator of the common converter `units`, fed the same
# 100,000 expressions ("31 * (76 + 70) / sqrt(107)" and the like, one a line) on standard input,
# in one run on this machine. The goal: mesurio at least twice as fast.
# Usage: bench/eval_vs_units.sh path/to/mesurio
set -euo pipefail

MESURIO=${1:?usage: eval_vs_units.sh path/to/mesurio}
COUNT=${COUNT:-100000}
if ! command -v units >/dev/null; then
  echo "eval_vs_units: 'units' is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

# The same expressions for both. units reads a "have" line and a "want" line in turn: an empty
# "want" line makes it print the value of the "have" expression.
awk -v count="$COUNT" -v mes="$work/mesurio.in" -v uni="$work/units.in" 'BEGIN {
  srand(11)
  for (i = 0; i < count; i++) {
    e = sprintf("%d * (%d + %d) / sqrt(%d)", 1 + int(rand() * 200), 1 + int(rand() * 200),
                1 + int(rand() * 200), 1 + int(rand() * 200))
    print e > mes
    printf "%s\n\n", e > uni
  }
}'

now() { date +%s%N; }

# Best of three runs of a command reading a file on standard input; prints nanoseconds.
best_of_three() {
  local input=$1; shift
  local best=0 t0 t1 d
  for _ in 1 2 3; do
    t0=$(now); "$@" <"$input" >"$work/out" 2>/dev/null || true; t1=$(now)
    d=$((t1 - t0))
    if [ "$best" -eq 0 ] || [ "$d" -lt "$best" ]; then best=$d; fi
  done
  echo "$best"
}

m_ns=$(best_of_three "$work/mesurio.in" "$MESURIO" eval --raw)
u_ns=$(best_of_three "$work/units.in" units -t)
"$MESURIO" eval --raw <"$work/mesurio.in" >"$work/mesurio.out" 2>/dev/null || true
units -t <"$work/units.in" >"$work/units.out" 2>/dev/null || true

# The answers must agree (units writes 8 significant digits).
agree=$(paste "$work/mesurio.out" "$work/units.out" | awk '{ d = $1 - $2; if (d < 0) d = -d; m = $2 < 0 ? -$2 : $2;
  if (d <= 1e-6 * (m > 1e-300 ? m : 1)) ok++ } END { print ok + 0 }')

awk -v c="$COUNT" -v m="$m_ns" -v u="$u_ns" -v a="$agree" 'BEGIN {
  printf "%d expressions on standard input (best of 3):\n", c
  printf "  mesurio eval   %8.1f ms  %8.0f ns/expression\n", m / 1e6, m / c
  printf "  units -t       %8.1f ms  %8.0f ns/expression\n", u / 1e6, u / c
  printf "  mesurio is %.1f times faster (goal: at least 2); %d of %d answers agree\n", u / m, a, c
}'
