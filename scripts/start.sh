#!/bin/sh
# Sets up what is missing, builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release
exec build/release/app/jiagu
