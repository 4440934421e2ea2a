#!/usr/bin/env bash
# Side by side in one run: the desktop program's start-up against the floor, a Qt Widgets
# application showing one label of the main window's size (bench/startup/startup_floor.cpp, same
# compiler and flags). Both run under a private X server with a window manager and a fresh home
# folder, alternately, RUNS times each; the medians are printed with the ratios:
#   window shown   from the start of the process to its first window being mapped
#   cpu until idle processor time until the program has been idle for half a second
#   rss at start   resident memory then
#   rss, all open  resident memory once every module, What's New, the help window and each
#                  dialog has been opened once (bench/startup/startup_all_open.cpp)
# Usage: bench/startup_vs_floor.sh path/to/bench-build-folder
set -euo pipefail

BUILD=${1:?usage: startup_vs_floor.sh path/to/bench-build-folder}
RUNS=${RUNS:-5}
PROGRAM=$BUILD/app/mesurio-pro
FLOOR=$BUILD/bench/startup_floor
PROBE=$BUILD/bench/startup_probe
ALL_OPEN=$BUILD/bench/startup_all_open
for f in "$PROGRAM" "$FLOOR" "$PROBE" "$ALL_OPEN"; do
  [ -x "$f" ] || { echo "startup_vs_floor: $f is not built" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup_vs_floor: Xvfb is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
d=90
while [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
export DISPLAY=":$d"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export LC_ALL=C.UTF-8
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
if command -v openbox >/dev/null; then
  HOME="$work" openbox >/dev/null 2>&1 &
  pids+=($!)
  if command -v xprop >/dev/null; then
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  else
    sleep 1
  fi
fi

# Each run in a fresh home folder: nothing of an earlier run is read.
fresh_home() {
  rm -rf "$work/home"
  mkdir -p "$work/home"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_DATA_HOME="$work/home/.local/share"
}

: >"$work/floor" >"$work/program" >"$work/all"
for _ in $(seq "$RUNS"); do
  fresh_home; "$PROBE" "$FLOOR" >>"$work/floor"
  fresh_home; "$PROBE" "$PROGRAM" >>"$work/program"
  fresh_home; "$ALL_OPEN" 2>/dev/null | tail -1 >>"$work/all"
done

# The median of column C of a file.
med() { awk -v c="$2" '{ print $c }' "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

awk -v fs="$(med "$work/floor" 1)" -v fc="$(med "$work/floor" 2)" -v fr="$(med "$work/floor" 3)" \
    -v ps="$(med "$work/program" 1)" -v pc="$(med "$work/program" 2)" -v pr="$(med "$work/program" 3)" \
    -v ar="$(med "$work/all" 1)" -v n="$RUNS" 'BEGIN {
  printf "start-up under Xvfb + window manager, fresh home folder (median of %d, alternating):\n", n
  printf "                            %12s %12s %8s %8s\n", "mesurio-pro", "floor", "ratio", "goal"
  printf "  window shown (ms)         %12.1f %12.1f %8.2f %8s\n", ps, fs, ps / fs, "1.3"
  printf "  cpu until idle (ms)       %12.1f %12.1f %8.2f %8s\n", pc, fc, pc / fc, "1.5"
  printf "  rss at start (MiB)        %12.1f %12.1f %8.2f %8s\n", pr / 1024, fr / 1024, pr / fr, "1.2"
  printf "  rss, all opened (MiB)     %12.1f %12.1f %8.2f %8s\n", ar / 1024, fr / 1024, ar / fr, "1.3"
}'
