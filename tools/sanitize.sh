#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize and runs the whole suite there.
# Any error or leak fails the run; nothing is suppressed. The leak checker
# leaves the thread-local memory of libraries loaded later unread (as libjpeg
# is, through Qt's JPEG plugin): GCC 12's misreads it on glibc 2.36 and
# crashes. Unread, that memory could only make it report more, never less.
# Nor does it check strstr: the speech library reads its list of voices by
# calling strstr on all of the rest of the reply at every line, and the checked
# strstr reads all that rest too, so that opening a voice with Debian's
# espeak-ng data took minutes instead of a second.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --tests
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
