#!/usr/bin/env bash
# Gives a Wine prefix Wine's own fonts, so that the launcher looks as it does on Windows.
#
#   scripts/wine-fonts.sh [PREFIX [BUILD]]   (default: $WINEPREFIX, else ~/.wine; x86_64)
#
# Why: this Wine looks for fonts only in the prefix's C:\windows\Fonts (empty in a new prefix)
# and in fontconfig's folders, never in the fonts-wine package's folder. Without these files
# "MS Sans Serif" becomes a wider face and the title bar's buttons lose Marlett's glyphs.
# A prefix that does not exist yet is made first, by the build's Wine (wine-prefix.sh).
set -euo pipefail
prefix=${1:-${WINEPREFIX:-$HOME/.wine}}
source=/usr/share/wine/fonts
fonts=(sserife.fon marlett.ttf tahoma.ttf tahomabd.ttf)

bash "$(dirname "$0")/wine-prefix.sh" "$prefix" "${2:-x86_64}"
mkdir -p "$prefix/drive_c/windows/Fonts"
for font in "${fonts[@]}"; do
  [ -f "$source/$font" ] || { echo "missing $source/$font: install the fonts-wine package" >&2; exit 1; }
  cp -u "$source/$font" "$prefix/drive_c/windows/Fonts/"
done
