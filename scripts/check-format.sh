#!/usr/bin/env bash
# Fails when a C++ file in the repository differs from what .clang-format makes of it, and names
# the files. Uses the clang-format that scripts/install-deps.sh installs (`make format` fixes them).
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r f; do
  clang-format --style=file "$f" | cmp -s - "$f" || bad+=("$f")
done < <(git ls-files '*.cpp' '*.h')
if [ ${#bad[@]} -gt 0 ]; then
  echo "check-format: these files are not formatted as .clang-format says (run \`make format\`):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "check-format: $(git ls-files '*.cpp' '*.h' | wc -l) files formatted"
