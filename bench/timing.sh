# Timing helpers shared by the side-by-side comparisons. Each run is timed with the shell's own
# clock: wall time, and processor time (user + system) of the program, which is what a loaded
# machine disturbs least. Times are printed in nanoseconds.

# Runs a command once with standard input from a file; prints "wall cpu".
time_once() {
  local input=$1; shift
  local TIMEFORMAT='%R %U %S' t
  t=$( { time "$@" <"$input" >"$work/out" 2>/dev/null; } 2>&1 ) || true
  awk -v t="$t" 'BEGIN { split(t, f, " "); printf "%.0f %.0f\n", f[1] * 1e9, (f[2] + f[3]) * 1e9 }'
}

# The best wall time and the best processor time of three runs; prints "wall cpu".
best_of_three() {
  local input=$1; shift
  local best_wall=0 best_cpu=0 wall cpu
  for _ in 1 2 3; do
    read -r wall cpu < <(time_once "$input" "$@")
    if [ "$best_wall" -eq 0 ] || [ "$wall" -lt "$best_wall" ]; then best_wall=$wall; fi
    if [ "$best_cpu" -eq 0 ] || [ "$cpu" -lt "$best_cpu" ]; then best_cpu=$cpu; fi
  done
  echo "$best_wall $best_cpu"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
