#!/bin/sh
# The project files' type as the desktop learns it from the package:
#   mime_type_test.sh TYPES.xml UPDATE-MIME-DATABASE
# builds a MIME database of the package's types alone and finds a file named
# *.jgproj to be an application/x-jiagu-project.
set -eu
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
mkdir "$d/packages"
cp "$1" "$d/packages/"
"$2" "$d" >"$d/log" 2>&1 || { cat "$d/log"; exit 1; }
grep -qx 'application/x-jiagu-project:\*\.jgproj' "$d/globs"
