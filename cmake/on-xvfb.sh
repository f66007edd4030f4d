#!/bin/sh
# Runs a command on a virtual X display of its own, and ends the display
# with it:
#   on-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS...]
# The X server picks a free display number itself and names it only once it
# listens on every socket of that number (-displayfd). Picking the number
# from the lock files, as xvfb-run -a does, lets a server of the run before,
# killed but not yet gone, keep the number's abstract socket: the program
# then reached the dying server and no window could be made. The server is
# waited for at the end, so the next run finds the number free.
set -u
screen=$1
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/jiagu-xvfb.XXXXXX") || exit 1
mkfifo "$dir/display" || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
stop() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap 'stop; exit 130' INT
trap 'stop; exit 143' TERM
number=
read -r number <"$dir/display"
case "$number" in
'' | *[!0-9]*)
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    stop
    exit 1
    ;;
esac
DISPLAY=":$number" XAUTHORITY=/dev/null "$@"
status=$?
stop
exit $status
