#!/usr/bin/env bash
# Builds the Debian package of the game, with its -dbgsym package for the
# debug information, after installing what is missing:
#   bash tools/package.sh [folder]   (default build-package)
# The build runs in a copy of the source inside that folder, so that neither
# build/ nor the source tree, nor the folder above it, is touched; the
# packages land in the folder itself.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --package
out=$(realpath -m "${1:-build-package}")
version=$(dpkg-parsechangelog -S Version)
source="$out/morketta-$version"
rm -rf "$source"
mkdir -p "$source"
# Everything but build folders and what an earlier package build in the
# source tree itself may have left.
tar -c --exclude='./build*' --exclude=./.git --exclude='./obj-*' --exclude=./debian/morketta \
    --exclude='./debian/morketta-dbgsym' --exclude=./debian/.debhelper --exclude=./debian/files \
    --exclude='./debian/*.substvars' --exclude=./debian/debhelper-build-stamp . | tar -x -C "$source"
# Unsigned, binary only, on every processor.
(cd "$source" && dpkg-buildpackage -us -uc -b -Jauto)
rm -rf "$source"
ls "$out"/morketta*_"$version"_*.deb
