#!/usr/bin/env bash
# Side by side: `mesurio eval` and the calculator of the common converter `units`, fed the same
# 100,000 expressions ("31 * (76 + 70) / sqrt(107)" and the like, one a line) on standard input,
# in one run on this machine. The goal: mesurio at least twice as fast. Processor time decides:
# on a machine busy with other work, wall time says more about the neighbours.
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

source "$(dirname "$0")/timing.sh"

read -r m_wall m_cpu < <(best_of_three "$work/mesurio.in" "$MESURIO" eval --raw)
read -r u_wall u_cpu < <(best_of_three "$work/units.in" units -t)
"$MESURIO" eval --raw <"$work/mesurio.in" >"$work/mesurio.out" 2>/dev/null || true
units -t <"$work/units.in" >"$work/units.out" 2>/dev/null || true

# The answers must agree (units writes 8 significant digits).
agree=$(paste "$work/mesurio.out" "$work/units.out" | awk '{ d = $1 - $2; if (d < 0) d = -d; m = $2 < 0 ? -$2 : $2;
  if (d <= 1e-6 * (m > 1e-300 ? m : 1)) ok++ } END { print ok + 0 }')

awk -v c="$COUNT" -v mw="$m_wall" -v mc="$m_cpu" -v uw="$u_wall" -v uc="$u_cpu" -v a="$agree" 'BEGIN {
  printf "%d expressions on standard input (best of 3; processor time is user + system):\n", c
  printf "                 %10s %10s %14s\n", "wall ms", "cpu ms", "cpu ns/expr"
  printf "  mesurio eval   %10.1f %10.1f %14.0f\n", mw / 1e6, mc / 1e6, mc / c
  printf "  units -t       %10.1f %10.1f %14.0f\n", uw / 1e6, uc / 1e6, uc / c
  printf "  mesurio is %.1f times faster in processor time, %.1f in wall time (goal: at least 2); %d of %d answers agree\n",
         uc / mc, uw / mw, a, c
}'
