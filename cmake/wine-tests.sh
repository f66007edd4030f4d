#!/bin/sh
# Brackets a test run under Wine (the environment names the prefix):
#   wine-tests.sh start WINESERVER WINE LOG   sets the prefix up and keeps the
#                                             server up between the tests
#   wine-tests.sh stop WINESERVER             ends the server and Wine's
#                                             background programs
# A cold start of a program costs about two seconds, a warm one a tenth. The
# server ends by itself a minute after its last program; Wine's background
# programs keep the output they were started with open until then, so they
# get a log file and no pipe of the caller.
set -u
case "$1" in
start)
    mkdir -p "$WINEPREFIX"                 # the server needs the folder
    "$2" -p60 </dev/null >/dev/null 2>&1  # fails harmlessly when one is up
    if ! "$3" wineboot </dev/null >"$4" 2>&1; then
        cat "$4"
        exit 1
    fi
    ;;
stop)
    "$2" -k 2>/dev/null
    "$2" -w
    exit 0
    ;;
esac
