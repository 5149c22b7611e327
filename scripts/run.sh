#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 launcher and the demo client (nothing else, so the
# window shows within minutes) and starts the launcher under Wine. Without a
# display it says so, runs the launcher under Xvfb in Wine's virtual desktop, saves a screenshot
# of the window (default docs/screenshot.png, or the path given) and stops by itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/paths.sh"
. "$root/scripts/wine-builds.sh"

bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh" --target QuillmarshLauncher --target client x86_64
bin=$(build_dir x86_64)/bin
echo "The launcher is $bin/QuillmarshLauncher.exe; a demo client to browse to is $bin/client.exe"

export WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$HOME/.wine-quillmarsh}
if [ -n "${DISPLAY:-}" ]; then
  bash "$root/scripts/wine-fonts.sh" "$WINEPREFIX"
  exec "$(wine_loader x86_64)" "$bin/QuillmarshLauncher.exe"
fi
shot=${1:-$root/docs/screenshot.png}
echo "No display: running the launcher under Xvfb and saving a screenshot of its window to $shot"
exec bash "$root/scripts/screenshot.sh" "$(build_dir x86_64)" "$shot"
