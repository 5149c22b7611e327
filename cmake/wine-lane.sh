#!/usr/bin/env bash
# Runs one Windows test program under its build's Wine: ctest's emulator for the Windows builds.
#
#   wine-lane.sh BUILD PROGRAM [ARGUMENTS...]      (BUILD: x86_64 or i686)
#
# Where the test command has made test lanes (QUILLMARSH_LANES names their folder), the program
# runs in the first free lane, which it holds until it ends: the lane's own Xvfb display and its
# own Wine prefix for the build, whose wineserver and desktop the test command keeps alive. So
# tests that run side by side never share a display, a keyboard focus, a wineserver, a named
# object or a temporary folder. Without lanes (ctest run by hand) the program runs as Wine is set
# up in the environment.
set -uo pipefail
here=$(dirname "$0")
. "$here/wine-builds.sh"
arch=$1
shift
loader=$(wine_loader "$arch")
export WINEARCH
WINEARCH=$(wine_arch "$arch")
[ -n "${QUILLMARSH_LANES:-}" ] || exec "$loader" "$@"
. "$here/wine-lane-session.sh"

lanes=()
for candidate in "$QUILLMARSH_LANES"/*/; do
  [ ! -s "$candidate/display" ] || lanes+=("$candidate")  # not a lane of an earlier run with more lanes
done
lane=
for candidate in "${lanes[@]}"; do
  exec 9>"$candidate/lock"
  if flock -n 9; then lane=$candidate; break; fi
done
# More programs than lanes (ctest run with a higher -j than the lanes made): wait for the first.
if [ -z "$lane" ]; then
  lane=${lanes[0]}
  exec 9>"$lane/lock"
  flock 9
fi
lane=${lane%/}
pin_to_lane_cpu "$lane"

export DISPLAY
DISPLAY=:$(cat "$lane/display")
# A test that names a prefix of its own (one without fonts, say) keeps it. In the lane's prefix,
# the window tests run in the lane's virtual desktop while its explorer runs (wine-tests.sh).
lanes_prefix=$lane/wine-$arch
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX=$lanes_prefix
  wait_for_lane_desktop "$lane" "$arch"
  desktop=$(cat "$lane/gui-desktop-$arch" 2>/dev/null) &&
    tr '\0' ' ' <"/proc/$desktop/cmdline" 2>/dev/null | grep -q "explorer.exe /desktop=quillmarsh-gui," &&
    export QUILLMARSH_GUI_DESKTOP=quillmarsh-gui
fi
# Each build fills a small disk of its own (the test command mounts them), named as Wine sees it;
# and the run's hosts file, where the test command made one, too.
if [ -n "${FULL_DISKS:-}" ]; then
  disk=$FULL_DISKS/$arch
  export QUILLMARSH_FULL_DISK="Z:${disk//\//\\}"
fi
[ -z "${HOSTS_FILE:-}" ] || export QUILLMARSH_HOSTS="Z:${HOSTS_FILE//\//\\}"
# A shortcut saved in Wine starts Wine's menu builder, which makes a Linux menu entry of it: a
# second program for each shortcut that no test looks at.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

# A program that runs its tests in the lane's desktop (QUILLMARSH_IN_LANE_DESKTOP, which its tests
# have) is started straight into it while it is up, rather than start itself again inside it.
test_program="${1##*/} ${2:-}"
in_desktop=()
if [ -n "${QUILLMARSH_GUI_DESKTOP:-}" ] && [ -n "${QUILLMARSH_IN_LANE_DESKTOP:-}" ]; then
  program_path=$1
  shift
  set -- "Z:${program_path//\//\\}" "$@"
  in_desktop=("$here/bin/in_desktop.exe" "$QUILLMARSH_GUI_DESKTOP")
fi

# Wine gives every process it starts its own standard error, so a process that outlives the test
# (a new desktop process of Wine's, say) would hold ctest's pipe, and ctest would wait for it until
# the test's time-out. So the program writes into a file of its own, which tail hands on to ctest
# from its first line as it grows, until the program has ended and all it wrote is handed on.
output=$(mktemp "$lane/output.XXXXXX")
# Neither holds the lane's lock: it stays with this script, which waits for both.
"$loader" "${in_desktop[@]}" "$@" >"$output" 2>&1 9>&- &
program=$!
tail -n +1 -s 0.1 --pid="$program" -f "$output" 9>&- &
relay=$!
wait "$program"
status=$?
wait "$relay"

# A process still holding the file outlived the test: it is named, in the test's output and in
# the lanes' list that the test command shows at the end, and ended with the prefix's wineserver,
# so that the lane's next test shares nothing with it. The lane's own session then starts anew.
outlived=$(find /proc/[0-9]*/fd -lname "$output" 2>/dev/null | cut -d/ -f3 | sort -u)
if [ -n "$outlived" ]; then
  for holder in $outlived; do
    line="still running after $test_program: $(tr '\0' ' ' </proc/"$holder"/cmdline 2>/dev/null)"
    echo "wine-lane.sh: $line" >&2
    echo "$line" >>"$QUILLMARSH_LANES/outlived.txt"
  done
  wineserver -k 2>/dev/null
  kill -9 $outlived 2>/dev/null
  wineserver -w
  if [ "$WINEPREFIX" = "$lanes_prefix" ]; then
    # Nothing of the session may hold ctest's pipe.
    start_lane_session "$lane" "$arch" "$here/bin" >/dev/null 2>&1 9>&-
    wait_for_lane_desktop "$lane" "$arch"
    note_lane_desktop "$lane" "$arch" $((SECONDS + 60)) || true
  fi
fi
rm -f "$output"
exit $status
