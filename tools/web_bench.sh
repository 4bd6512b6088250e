#!/usr/bin/env bash
# Builds the browser version and prints what its player waits for, each beside
# its floor: the title screen whole against a bare page with the same picture,
# on the loopback and over a slow link, and a click to the next painted frame.
# Quote medians; pass numbers of pairs, clicks and pairs over the slow link to
# change the defaults (21 pairs, 101 clicks, 7 slow pairs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh --tests >/dev/null
# The browser tests' first step installs the npm packages the bench shares.
ctest --test-dir build -R '^web_modules$' >/dev/null
MORKETTA_WEB_DIR="$PWD/build/web" MORKETTA_WEB_MODULES="$PWD/build/tests/web" \
  node bench/web_bench.mjs "$@"
