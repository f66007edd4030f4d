#!/bin/sh
# Runs a program that drives the Windows windows, under Wine on a virtual
# X display of its own:
#   wine-window-test.sh WINE WINESERVER PREFIX DPI PROGRAM [ARGUMENTS...]
# The Wine prefix PREFIX (in the build folder) is the window tests' own: it
# is set up on first use, with Noto Sans CJK SC standing in for 宋体, 新宋体,
# 黑体 and 隶书 (an outline face without bitmap strikes, smooth at every size,
# its strokes firm enough at 96 dpi where Noto Serif CJK's fade), text
# smoothing on, and the screen at DPI dots per inch.
set -u
wine=$1 server=$2 dpi=$4 program=$5
export WINEPREFIX="$3"
shift 5
export WINEDEBUG=-all,err+winediag WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

if [ -z "${JIAGU_ON_XVFB:-}" ]; then
    JIAGU_ON_XVFB=1 exec sh "$(dirname "$0")/on-xvfb.sh" 2560x1600x24 sh "$0" "$wine" "$server" "$WINEPREFIX" "$dpi" \
        "$program" "$@"
fi

mkdir -p "$WINEPREFIX"
log="$WINEPREFIX/../wine-windows.log"
if [ ! -f "$WINEPREFIX/system.reg" ] && ! "$wine" wineboot -i </dev/null >"$log" 2>&1; then
    cat "$log"
    exit 1
fi
# The fonts and the DPI, as a registry file (UTF-16, as regedit reads it).
reg="$WINEPREFIX/jiagu-windows.reg"
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in 宋体 新宋体 黑体 隶书 SimSun NSimSun SimHei; do
        printf '"%s"="Noto Sans CJK SC"\r\n' "$face"
    done
    printf '\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' "$dpi"
    printf '"FontSmoothing"="2"\r\n"FontSmoothingType"=dword:00000001\r\n'
} | iconv -f UTF-8 -t UTF-16 >"$reg"
(cd "$WINEPREFIX" && "$wine" regedit /S jiagu-windows.reg) </dev/null >>"$log" 2>&1

"$wine" "$program" "$dpi" "$@" </dev/null
status=$?
"$server" -k 2>/dev/null
"$server" -w 2>/dev/null
exit $status
