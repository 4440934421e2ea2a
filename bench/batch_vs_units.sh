#!/usr/bin/env bash
# Side by side: `mesurio batch` and the common converter `units`, fed the same 100,000 mixed
# conversions on standard input, in one run on this machine; then one single conversion each,
# start-up included. Usage: bench/batch_vs_units.sh path/to/mesurio
set -euo pipefail

MESURIO=${1:?usage: batch_vs_units.sh path/to/mesurio}
COUNT=${COUNT:-100000}
if ! command -v units >/dev/null; then
  echo "batch_vs_units: 'units' is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

# The same conversions in both programs' words: mesurio measurement, from, to, and the units
# "have" (with %s for the value) and "want" texts.
awk -v count="$COUNT" -v mes="$work/mesurio.in" -v uni="$work/units.in" 'BEGIN {
  n = split("distance|m|ft|%s m|ft;distance|km|mi|%s km|mi;distance|in|cm|%s in|cm;" \
            "distance|yd|m|%s yd|m;distance|ftm|m|%s fathom|m;distance|fur|km|%s furlong|km;" \
            "distance|mm|in|%s mm|in;distance|a.u.|km|%s au|km;distance|Nautical Miles (International)|km|%s nauticalmile|km;" \
            "distance|nm|Angstroms|%s nm|angstrom;temperature|C|F|tempC(%s)|tempF;" \
            "temperature|F|C|tempF(%s)|tempC;temperature|K|C|tempK(%s)|tempC;" \
            "temperature|Celsius|K|tempC(%s)|K;1|Feet|9|%s ft|km;0|2|1|tempF(%s)|tempC", pairs, ";")
  for (i = 0; i < count; i++) {
    split(pairs[i % n + 1], p, "|")
    v = sprintf("%.6f", 1 + (i % 1000) * 0.37)
    printf "%s\t%s\t%s\t%s\n", p[1], p[2], p[3], v > mes
    have = p[4]; sub(/%s/, v, have)
    printf "%s\n%s\n", have, p[5] > uni
  }
}'

source "$(dirname "$0")/timing.sh"

read -r m_wall m_cpu < <(best_of_three "$work/mesurio.in" "$MESURIO" batch --raw)
read -r f_wall f_cpu < <(best_of_three "$work/mesurio.in" "$MESURIO" batch)
"$MESURIO" batch --raw <"$work/mesurio.in" >"$work/mesurio.out" 2>/dev/null
read -r u_wall u_cpu < <(best_of_three "$work/units.in" units -t)
units -t <"$work/units.in" >"$work/units.out" 2>/dev/null || true

# The answers must agree (units writes 8 significant digits).
agree=$(paste "$work/mesurio.out" "$work/units.out" | awk '{ d = $1 - $2; if (d < 0) d = -d; m = $2 < 0 ? -$2 : $2;
  if (d <= 1e-6 * (m > 1e-300 ? m : 1) + 1e-9) ok++ } END { print ok + 0 }')

# One conversion each, start-up included: the median of 21 runs, alternating the programs so a
# busy machine weighs on both alike.
m_runs=(); u_runs=(); u_stdin_runs=()
printf '1 m\nft\n' >"$work/one.in"
for _ in $(seq 21); do
  read -r _ cpu < <(time_once /dev/null "$MESURIO" convert distance m ft 1); m_runs+=("$cpu")
  read -r _ cpu < <(time_once /dev/null units -t '1 m' ft); u_runs+=("$cpu")
  read -r _ cpu < <(time_once "$work/one.in" units -t); u_stdin_runs+=("$cpu")
done
m_one=$(median "${m_runs[@]}")
u_one_direct=$(median "${u_runs[@]}")
u_one=$(median "${u_stdin_runs[@]}")

awk -v c="$COUNT" -v mw="$m_wall" -v mc="$m_cpu" -v fw="$f_wall" -v fc="$f_cpu" -v uw="$u_wall" -v uc="$u_cpu" \
    -v a="$agree" -v mo="$m_one" -v uo="$u_one" -v ud="$u_one_direct" 'BEGIN {
  printf "batch of %d mixed conversions (best of 3; processor time is user + system):\n", c
  printf "                         %10s %10s %14s\n", "wall ms", "cpu ms", "cpu ns/line"
  printf "  mesurio batch --raw    %10.1f %10.1f %14.0f\n", mw / 1e6, mc / 1e6, mc / c
  printf "  mesurio batch          %10.1f %10.1f %14.0f\n", fw / 1e6, fc / 1e6, fc / c
  printf "  units -t               %10.1f %10.1f %14.0f\n", uw / 1e6, uc / 1e6, uc / c
  printf "  mesurio --raw is %.1f times faster in processor time, %.1f in wall time (goal: at least 20);\n",
         uc / mc, uw / mw
  printf "  formatted %.1f times; %d of %d answers agree\n", uc / fc, a, c
  printf "one conversion, start-up included (processor time, median of 21):\n"
  printf "  mesurio convert            %6.1f ms\n", mo / 1e6
  printf "  units -t (arguments)       %6.1f ms\n", ud / 1e6
  printf "  units -t (stdin)           %6.1f ms\n", uo / 1e6
}'
