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

m_ns=$(best_of_three "$work/mesurio.in" "$MESURIO" batch --raw)
"$MESURIO" batch --raw <"$work/mesurio.in" >"$work/mesurio.out" 2>/dev/null
u_ns=$(best_of_three "$work/units.in" units -t)
units -t <"$work/units.in" >"$work/units.out" 2>/dev/null || true

# The answers must agree (units writes 8 significant digits).
agree=$(paste "$work/mesurio.out" "$work/units.out" | awk '{ d = $1 - $2; if (d < 0) d = -d; m = $2 < 0 ? -$2 : $2;
  if (d <= 1e-6 * (m > 1e-300 ? m : 1) + 1e-9) ok++ } END { print ok + 0 }')

# One conversion each, start-up included: the median of 21 runs, alternating the programs so a
# busy machine weighs on both alike.
m_runs=(); u_runs=(); u_stdin_runs=()
for _ in $(seq 21); do
  t0=$(now); "$MESURIO" convert distance m ft 1 >/dev/null 2>&1 || true; t1=$(now); m_runs+=($((t1 - t0)))
  t0=$(now); units -t '1 m' ft >/dev/null 2>&1 || true; t1=$(now); u_runs+=($((t1 - t0)))
  t0=$(now); printf '1 m\nft\n' | units -t >/dev/null 2>&1 || true; t1=$(now); u_stdin_runs+=($((t1 - t0)))
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
m_one=$(median "${m_runs[@]}")
u_one_direct=$(median "${u_runs[@]}")
u_one=$(median "${u_stdin_runs[@]}")

awk -v c="$COUNT" -v m="$m_ns" -v u="$u_ns" -v a="$agree" -v mo="$m_one" -v uo="$u_one" -v ud="$u_one_direct" 'BEGIN {
  printf "batch of %d mixed conversions (best of 3):\n", c
  printf "  mesurio batch  %8.1f ms  %8.0f ns/conversion\n", m / 1e6, m / c
  printf "  units -t       %8.1f ms  %8.0f ns/conversion\n", u / 1e6, u / c
  printf "  mesurio is %.1f times faster; %d of %d answers agree\n", u / m, a, c
  printf "one conversion, start-up included (median of 21):\n"
  printf "  mesurio convert            %6.2f ms\n", mo / 1e6
  printf "  units -t (stdin)           %6.2f ms\n", uo / 1e6
  printf "  units -t (arguments)       %6.2f ms\n", ud / 1e6
}'
