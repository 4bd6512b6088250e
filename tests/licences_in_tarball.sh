#!/usr/bin/env bash
# The licence check in an unpacked release tarball once the test command has
# run there: no .git, and build folders holding the npm modules the tests
# fetch, under their own licences. The check passes there, and still fails on
# a file of the project's own that names a licence the project lacks.
#   bash tests/licences_in_tarball.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# The tarball holds the project's files: those of the source without its
# git records and build folders.
for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
  case "${entry##*/}" in
    .git | build*) continue ;;
  esac
  cp -a "$entry" "$tree/"
done
for build in build build-sanitize; do
  modules=$tree/$build/tests/web/node_modules
  mkdir -p "$modules/puppeteer-core/lib" "$modules/semver"
  printf '// SPDX-License-Identifier: Apache-2.0\nexport {};\n' >"$modules/puppeteer-core/lib/index.js"
  printf '// SPDX-License-Identifier: ISC\nmodule.exports = {};\n' >"$modules/semver/index.js"
done

if ! report=$(bash "$tree/tools/licences.sh" "$tree" 2>&1); then
  printf 'The licence check read the build folders:\n%s\n' "$report" >&2
  exit 1
fi
printf '// SPDX-License-Identifier: Apache-2.0\n' >"$tree/src/stray.cpp"
if bash "$tree/tools/licences.sh" "$tree" >/dev/null 2>&1; then
  echo 'The licence check passed a file of the project that names a licence it lacks' >&2
  exit 1
fi
