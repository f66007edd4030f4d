#!/bin/sh
# Sets up what is missing, builds everything and runs the whole test suite,
# once in a debug build and once under AddressSanitizer and UBSan.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
for preset in debug asan; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
