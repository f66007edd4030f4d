#!/bin/sh
# Installs the setup program silently into a fresh Windows installation (a
# Wine prefix of its own, in the build folder) on a virtual X display, starts
# the installed program from its Start-menu entry, and uninstalls it again:
#   wine-setup-test.sh WINE WINESERVER PREFIX SETUP ZIP VERSION CHECKER
# SETUP and ZIP are the setup program and the portable zip cpack made,
# CHECKER is win32_setup_test.exe, which does the installing and checking
# from inside Windows. The portable zip must hold jiagu.exe alone, in a
# folder named as the zip.
set -u
wine=$1 server=$2 setup=$4 zip=$5 version=$6 checker=$7
export WINEPREFIX="$3"
export WINEDEBUG=-all,err+winediag WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

if [ -z "${JIAGU_ON_XVFB:-}" ]; then
    JIAGU_ON_XVFB=1 exec sh "$(dirname "$0")/on-xvfb.sh" 1280x1024x24 sh "$0" "$wine" "$server" "$WINEPREFIX" "$setup" \
        "$zip" "$version" "$checker"
fi

for f in "$setup" "$zip" "$checker"; do
    [ -f "$f" ] || { echo "missing: $f" >&2; exit 1; }
done

# A fresh installation each time: nothing from an earlier run may make the
# setup program look as if it had worked.
"$server" -k 2>/dev/null
"$server" -w 2>/dev/null
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
log="$WINEPREFIX/wineboot.log"
if ! "$wine" wineboot -i </dev/null >"$log" 2>&1; then
    cat "$log"
    exit 1
fi

portable="$WINEPREFIX/portable"
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$zip") || exit 1
top=$(basename "$zip" .zip)
found=$(cd "$portable" && find . -type f | sort)
if [ "$found" != "./$top/jiagu.exe" ]; then
    echo "FAILED: the portable zip holds:" $found
    exit 1
fi

windows() { printf 'Z:%s' "$1" | tr / '\\'; }
"$wine" "$checker" "$(windows "$setup")" "$version" "$(windows "$portable/$top/jiagu.exe")" </dev/null
status=$?
# The uninstaller's copy of itself and Wine's own programs end before the
# server does.
"$server" -w 2>/dev/null
left=$(find "$WINEPREFIX/drive_c/users" \( -ipath '*/programs/jiagu*' -o -name '加固设计程序.lnk' \) 2>/dev/null)
if [ -n "$left" ]; then
    echo "FAILED: left in the Windows installation: $left"
    status=1
fi
exit $status
