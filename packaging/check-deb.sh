#!/usr/bin/env bash
# Checks the .deb that `make deb` built: its file list against the expected layout, its control
# fields, and the unpacked programs: mesurio converts, mesurio-pro starts on the offscreen platform
# and keeps running, both are stripped and ldd finds every library.
#   packaging/check-deb.sh [BUILD_FOLDER]     (default build-deb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
fail() { echo "check-deb: $*" >&2; exit 1; }

debs=("$build"/mesurio-pro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one mesurio-pro_*.deb in $build, found: ${debs[*]}"
deb=${debs[0]}

# The files, below /usr, exactly as the install rules lay them out.
diff -u "$build/packaging/installed-files.txt" \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | sort) ||
  fail "the package's files differ from packaging/installed-files.txt (- expected, + packaged)"

# The control fields a package manager and a user see.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = mesurio-pro ] || fail "Package is $(field Package)"
[ "$(field Section)" = utils ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
grep -q '902 units' <<<"$(field Description)" || fail "Description does not say what the program does"
depends=$(field Depends)
for need in libqt6widgets6 libqt6core6 libqt6dbus6 libc6 qt6-qpa-plugins; do
  [[ $depends == *"$need"* ]] || fail "Depends lacks $need: $depends"
done

# The unpacked programs.
root=$(mktemp -d)
trap 'rm -rf -- "$root"' EXIT
dpkg -x "$deb" "$root"
for program in bin/mesurio bin/mesurio-pro libexec/mesurio-search; do
  [[ $(file "$root/usr/$program") == *", stripped"* ]] || fail "$program is not stripped"
  if ldd "$root/usr/$program" | grep 'not found'; then fail "$program misses a library"; fi
done
# The search service: the bus starts the installed program; GNOME Shell and KRunner name its bus.
bus=$(basename "$root"/usr/share/dbus-1/services/*.SearchProvider.service .service)
grep -qx "Exec=/usr/libexec/mesurio-search" "$root/usr/share/dbus-1/services/$bus.service" || fail "$bus.service does not start /usr/libexec/mesurio-search"
for f in "$root"/usr/share/{gnome-shell/search-providers/*.ini,krunner/dbusplugins/*.desktop}; do
  grep -q "=$bus\$" "$f" || fail "${f#"$root"} does not name $bus"; done
result=$("$root/usr/bin/mesurio" convert distance m ft 1 2>/dev/null)
[ "$result" = 3.2808 ] || fail "mesurio convert distance m ft 1 printed '$result'"

# The desktop program on the offscreen platform, with a settings folder of its own.
HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/mesurio-pro" >"$root/pro.log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  cat "$root/pro.log" >&2
  fail "mesurio-pro ended within two seconds"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "check-deb: $deb is complete ($(dpkg-deb --field "$deb" Installed-Size) KiB installed; Depends: $depends)"
