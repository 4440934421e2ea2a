#!/usr/bin/env bash
# Brings the translation sources (app/translations/*.ts) up to date with the texts of the desktop
# program: new texts are added unfinished, texts no longer in the code are dropped. Run it after
# changing a text in app/, then translate what it added (Qt Linguist, or the .ts file itself).
#
#   scripts/update-translations.sh           update the sources in place
#   scripts/update-translations.sh --check   change nothing; fail when the sources are not up to
#                                            date or a finished language has an unfinished entry
#
# LUPDATE names the lupdate to run (the Qt tools' one by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(qtpaths6 --query QT_HOST_LIBEXECS 2>/dev/null)/lupdate}
[ -x "$lupdate" ] || lupdate=$(qtpaths6 --query QT_HOST_BINS)/lupdate
# Languages whose every text is translated: an unfinished entry there is a fault.
finished=(de fr es)

run_lupdate() {
  # No source locations: a line moved in the code changes no translation file.
  (cd "$root" && "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h app -ts "$@")
}

if [ "${1:-}" != "--check" ]; then
  run_lupdate "$root"/app/translations/*.ts
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for ts in "$root"/app/translations/*.ts; do
  cp "$ts" "$tmp/"
  run_lupdate "$tmp/$(basename "$ts")"
  if ! diff -u "$ts" "$tmp/$(basename "$ts")" > "$tmp/diff"; then
    echo "translations: $(basename "$ts") is not up to date with the code (run scripts/update-translations.sh):"
    head -40 "$tmp/diff"
    status=1
  fi
done
for lang in "${finished[@]}"; do
  ts="$root/app/translations/mesurio_$lang.ts"
  if grep -q 'type="unfinished"' "$ts"; then
    echo "translations: $(basename "$ts") has unfinished entries:"
    grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20
    status=1
  fi
done
exit $status
