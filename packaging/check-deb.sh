#!/usr/bin/env bash
# Checks the .deb that `make deb` built: its file list against the expected layout, its control
# fields, Debian policy as lintian reads it (no error or warning), and the unpacked programs:
# mesurio converts, mesurio-pro answers --version, starts on the offscreen platform, keeps running
# and ends on SIGTERM with its settings written; both are stripped and ldd finds every library.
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

# Debian policy: lintian shows every tag (informational ones too); an error or a warning fails.
# The package's overrides file silences only the spelling false positives it names.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"
report=$(lintian --fail-on none --display-info "$deb" 2>&1) || fail "lintian could not check the package: $report"
[ -z "$report" ] || echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then fail "lintian reports errors or warnings (above)"; fi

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

version=$("$root/usr/bin/mesurio-pro" --version)
[ "$version" = "mesurio-pro $(field Version)" ] || fail "mesurio-pro --version printed '$version'"

# The desktop program on the offscreen platform, with a settings folder of its own; SIGTERM, as a
# session's end sends it, closes it normally (status 0) and its settings are written.
HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/mesurio-pro" >"$root/pro.log" 2>&1 &
pid=$!
# Running after two seconds, then waiting for its SIGTERM handler (bit 15 of SigCgt): a signal
# before that would end it the default way, which is not what is checked here.
sleep 2
catches_term() { local mask; mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) &&
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )); }
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  catches_term && break
  sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
  cat "$root/pro.log" >&2
  fail "mesurio-pro ended early"
fi
catches_term || fail "mesurio-pro does not catch SIGTERM"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$root/pro.log" >&2; fail "mesurio-pro ended with status $status on SIGTERM"; }
compgen -G "$root/home/.config/MesurioPro/*.config" >/dev/null || fail "mesurio-pro wrote no settings on SIGTERM"

echo "check-deb: $deb is complete ($(dpkg-deb --field "$deb" Installed-Size) KiB installed; Depends: $depends)"
