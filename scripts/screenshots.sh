#!/usr/bin/env bash
# Screenshots of the desktop program, one per panel and information window, taken under a private
# X server with a fresh settings folder (../shared/tools/xshot, or XSHOT), written to
# <build folder>/screenshots. Prints the time each window took to appear.
#
#   scripts/screenshots.sh [BUILD_DIR]     (default: build; the program is built first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
xshot=${XSHOT:-$(cd .. && pwd)/shared/tools/xshot}
[ -x "$xshot" ] || { echo "screenshots: xshot not found at $xshot (set XSHOT)" >&2; exit 1; }
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target mesurio-pro >/dev/null
out="$build/screenshots"
mkdir -p "$out"

shots=(
  "measurements:"
  "tools:alt+o"
  "setup:alt+s"
  "info:alt+i"
  "about:F10"
  "whatsnew:shift+F9"
)
for s in "${shots[@]}"; do
  name=${s%%:*} keys=${s#*:}
  args=()
  [ -n "$keys" ] && args+=(-k "$keys")
  "$xshot" "${args[@]}" -o "$out/$name.png" -- "$build/app/mesurio-pro"
done
# The collapsed navigation bar, from a settings file that says so.
conf=$(mktemp -d)
trap 'rm -rf "$conf"' EXIT
mkdir -p "$conf/MesurioPro"
printf '[Defaults]\nModules Collapsed=1\n' >"$conf/MesurioPro/$(id -un).config"
XSHOT_KEEP_HOME=1 XDG_CONFIG_HOME="$conf" "$xshot" -o "$out/collapsed.png" -- "$build/app/mesurio-pro"
# The help window is a window of its own: the whole screen.
"$xshot" -r -k "alt+F1" -o "$out/help.png" -- "$build/app/mesurio-pro"
echo "screenshots in $out"
