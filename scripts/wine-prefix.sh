#!/usr/bin/env bash
# Makes a Wine prefix as Wine makes it on a first run, unless it exists, with the loader that
# WINEARCH asks for (win32: 32-bit Wine; else 64-bit), and waits until its wineserver has ended.
#
#   scripts/wine-prefix.sh PREFIX
set -euo pipefail
prefix=$1
[ ! -d "$prefix/drive_c/windows" ] || exit 0
if [ "${WINEARCH:-win64}" = win32 ]; then loader=/usr/lib/wine/wine; else loader=/usr/lib/wine/wine64; fi
WINEPREFIX=$prefix "$loader" wineboot -i >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
