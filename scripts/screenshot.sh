#!/usr/bin/env bash
# Saves a PNG screenshot of the launcher's window, taken under Wine, and stops by itself.
#
#   scripts/screenshot.sh [X86_64_BUILD_DIR] [OUTPUT_PNG] [DPI]
#
# Builds nothing: it runs the QuillmarshLauncher.exe of an x86_64 build (default: the one
# scripts/build.sh makes) from a scratch folder with a sample config.ini, on a private Xvfb
# display inside Wine's virtual desktop (which draws the title bar without a window manager),
# at DPI pixels per inch (default 96; the prefix's LogPixels, read as the launcher starts), and
# saves the window alone to OUTPUT_PNG (default docs/screenshot.png). The README's pictures:
#   scripts/screenshot.sh "" docs/screenshot.png 96
#   scripts/screenshot.sh "" docs/screenshot-144dpi.png 144
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/paths.sh"
build=$(cd "${1:-$(build_dir x86_64)}" && pwd)
out=${2:-$root/docs/screenshot.png}
dpi=${3:-96}
case $out in /*) ;; *) out=$PWD/$out ;; esac

# Everything below runs on a display of its own, whatever display the caller has.
if [ -z "${QUILLMARSH_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' env QUILLMARSH_SCREENSHOT_DISPLAY=1 bash "$0" "$build" "$out" "$dpi"
fi

launcher=$build/bin/QuillmarshLauncher.exe
[ -f "$launcher" ] || { echo "no launcher at $launcher: build the x86_64 target first" >&2; exit 1; }

# A prefix of its own: a wineserver already running for another prefix keeps its own display.
export WINEPREFIX=${QUILLMARSH_SCREENSHOT_PREFIX:-$HOME/.wine-quillmarsh-screenshot} WINEDEBUG=-all
bash "$root/scripts/wine-fonts.sh" "$WINEPREFIX"  # makes it first where it is new

stage=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$stage"
}
trap cleanup EXIT

# Sample values as wide as the fields hold, so that the picture shows every field filled and
# whole: a three-digit address, an eight-digit player ID and, from the player.dat beside the
# client in the prefix's C: drive, a ten-digit extracted ID (3141592653). config.ini sits beside
# the exe.
cp "$launcher" "$stage/"
printf '%s\r\n' '[Path to client.exe]' 'Path to client.exe=C:\Games\Vorthane\client.exe' \
  '[Server IP address]' 'Part 1=192' 'Part 2=168' 'Part 3=100' 'Part 4=255' \
  '[Server domain name]' 'Server domain name=play.example.org' '[Player ID]' 'Player ID=16581375' \
  >"$stage/config.ini"
mkdir -p "$WINEPREFIX/drive_c/Games/Vorthane"
printf '\115\346\100\273' >"$WINEPREFIX/drive_c/Games/Vorthane/player.dat"

wineserver -p
/usr/lib/wine/wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
# Large enough for the window at 144 DPI.
/usr/lib/wine/wine64 explorer /desktop=quillmarsh,1024x768 "Z:${stage//\//\\}\\QuillmarshLauncher.exe" >/dev/null 2>&1 &

# The desktop is one X window; the launcher's window is drawn inside it on a plain background,
# which -trim cuts away. The picture is taken once two captures in a row agree.
capture() { import -window "$desktop" -trim +repage "$@"; }
desktop= previous= shot=
for _ in $(seq 1 300); do
  sleep 0.2
  [ -n "$desktop" ] || desktop=$(xwininfo -root -tree | awk '/"quillmarsh - Wine desktop"/ {print $1; exit}')
  [ -n "$desktop" ] || continue
  current=$(capture rgb:- 2>/dev/null | md5sum) || continue
  size=$(capture png:- 2>/dev/null | identify -format '%wx%h' -) || continue
  # A bare desktop trims to almost nothing; wait for a window of some size.
  if [ "${size%x*}" -gt 100 ] && [ "$current" = "$previous" ]; then shot=1; break; fi
  previous=$current
done
[ -n "$shot" ] || { echo "the launcher's window did not show within a minute" >&2; exit 1; }

mkdir -p "$(dirname "$out")"
capture -strip "png:$out"
echo "saved $out ($size)"
