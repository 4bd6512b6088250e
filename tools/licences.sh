#!/usr/bin/env bash
# Checks with the REUSE tool that every file of the project says its licence:
#   bash tools/licences.sh [TREE]
# It reads the project's own files alone, in a git clone and in an unpacked
# release tarball alike. Outside a clone the tool would read every file of the
# tree, the build folders too, with the npm modules the tests fetch there
# under their own licences; so it reads a copy without the folders that
# .gitignore names.
set -euo pipefail
tree=$(cd "${1:-$(dirname "$0")/..}" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

# .gitignore holds only top-level folders, written /name/ (globs allowed);
# another form would need git's own rules, so it stops the check.
pruned=(-path ./.git)
while IFS= read -r pattern || [ -n "$pattern" ]; do
  folder=${pattern#/}
  folder=${folder%/}
  case "$pattern" in
    '' | '#'*) continue ;;
  esac
  if [ "/$folder/" != "$pattern" ] || [[ "$folder" == */* ]]; then
    echo "tools/licences.sh: the .gitignore line '$pattern' is no top-level folder" >&2
    exit 2
  fi
  pruned+=(-o \( -type d -path "./$folder" \))
done <"$tree/.gitignore"

(cd "$tree" && find . -mindepth 1 \( "${pruned[@]}" \) -prune -o -print0) |
  tar -C "$tree" -c --null --no-recursion -T - | tar -C "$copy" -x
reuse --root "$copy" lint
