#!/bin/sh
# Start-up comparison of the program against a bare Qt window; see
# run_startup.py for the options (-n RUNS, --xvfb auto|yes|no, --build DIR).
exec python3 "$(dirname "$0")/run_startup.py" "$@"
