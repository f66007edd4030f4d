# 64-bit Windows programs built with Debian's MinGW-w64 cross compiler (the
# posix-thread variant), linked statically so that they need no DLL beside
# them, and run under Wine wherever CMake runs them (tests, try_run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(JIAGU_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${JIAGU_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${JIAGU_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${JIAGU_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${JIAGU_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthreads go into each program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian installs wine64 and its wineserver beside the Wine libraries, outside
# PATH.
set(JIAGU_WINE_DIRS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin)
find_program(JIAGU_WINE NAMES wine64 wine PATHS ${JIAGU_WINE_DIRS} DOC "Wine, to run the Windows test programs")
find_program(JIAGU_WINESERVER NAMES wineserver64 wineserver PATHS ${JIAGU_WINE_DIRS} DOC "Wine's server")
find_program(JIAGU_XVFB Xvfb DOC "the virtual X server the Windows programs' windows are tested on")
if(JIAGU_WINE)
  # Wine keeps its Windows installation (the prefix) in the build folder, so
  # nothing is written to ~/.wine; it stays quiet, opens no display, installs
  # neither Mono nor Gecko and adds nothing to the desktop menus. With the
  # C.UTF-8 locale Wine names the files it creates in UTF-8, whatever the
  # calling shell's locale, and the Windows programs see the ANSI code page
  # 1252: a Chinese path that went through it would come out garbled.
  set(JIAGU_WINE_ENV
      ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LC_ALL=C.UTF-8
      WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${JIAGU_WINE_ENV} sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${JIAGU_WINE})
endif()
