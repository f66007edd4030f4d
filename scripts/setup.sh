#!/bin/sh
# Installs the Debian 12 packages the build and the tests need, if missing.
set -eu

PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev \
libgtest-dev googletest fonts-noto-cjk fonts-wqy-zenhei qt6-translations-l10n \
clang libclang-rt-14-dev libbenchmark-dev desktop-file-utils shared-mime-info dpkg-dev poppler-utils xvfb xauth \
libreoffice-writer-nogui libreoffice-calc-nogui fonts-liberation2 nlohmann-json3-dev"
# LibreOffice opens the calculation books in Word (RTF) and the projects'
# spreadsheets (CSV) in the tests, and Liberation Serif stands in for the
# books' Times New Roman.
# `setup.sh windows` adds what only the Windows build needs (about 1 GB): the
# cross compiler, Wine for its tests, rsvg-convert and icotool for the
# program's pictures and icon, NSIS for its setup program, Python for the
# menu's background as raw pixels.
if [ "${1:-}" = windows ]; then
    PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix wine64 librsvg2-bin icoutils nsis python3"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    echo "Installing:$missing"
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
fi
