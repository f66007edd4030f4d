#!/bin/sh
# Runs one Windows test program under Wine (the environment names the
# prefix). Now and then Wine fails to start a program at all: it exits at
# once, having printed nothing. Such a start is tried again, twice at most; a
# program that ran and printed anything keeps its own status.
set -u
wine=$1
shift
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
for try in 1 2 3; do
    "$wine" "$@" >"$out" 2>&1
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ]; then
        break
    fi
    echo "wine-run.sh: Wine started nothing (status $status), try $try" >&2
    sleep 1
done
cat "$out"
exit "$status"
