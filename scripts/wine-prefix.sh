#!/usr/bin/env bash
# Makes a Wine prefix as Wine makes it on a first run, unless it exists, with the Wine of the
# build it is for (default x86_64), and waits until its wineserver has ended.
#
#   scripts/wine-prefix.sh PREFIX [BUILD]
set -euo pipefail
prefix=$1
build=${2:-x86_64}
[ ! -d "$prefix/drive_c/windows" ] || exit 0
. "$(dirname "$0")/wine-builds.sh"
WINEARCH=$(wine_arch "$build") WINEPREFIX=$prefix "$(wine_loader "$build")" wineboot -i >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
