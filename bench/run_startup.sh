#!/bin/sh
# Start-up comparison of the program against its floor, a bare Qt window and
# the desktop calculators; see run_startup.py for the options.
exec python3 "$(dirname "$0")/run_startup.py" "$@"
