#!/usr/bin/env bash
# Runs the Wine tests of both Windows builds side by side in one ctest, each test program in a
# test lane of its own (cmake/wine-lane.sh picks a free one): an Xvfb display, and a Wine prefix
# per build with a persistent wineserver and its desktop kept alive. Called by test.sh from a
# copy in the build folder; fails when any test fails. Arguments go to ctest (-R PATTERN, say).
# QUILLMARSH_TEST_LANES sets how many tests run at once (default: twice the cores, since most
# tests wait on windows and processes). I686_WAY says how 32-bit programs run: native or QEMU.
# A failed test is run once more only when its program printed nothing or ended before its first
# test (rerun-verdicts.py decides), and every such run is listed at the end.
set -uo pipefail
export WINEDEBUG=-all
build=$QUILLMARSH_BUILD
lane_count=${QUILLMARSH_TEST_LANES:-$(($(nproc) * 2))}
export QUILLMARSH_LANES=$build/lanes
loader() { if [ "$1" = x86_64 ]; then echo /usr/lib/wine/wine64; else echo /usr/lib/wine/wine; fi; }
winearch() { if [ "$1" = x86_64 ]; then echo win64; else echo win32; fi; }
arches=()
for arch in x86_64 i686; do [ ! -d "$build/$arch" ] || arches+=("$arch"); done
lanes=()
for i in $(seq 1 "$lane_count"); do lanes+=("$QUILLMARSH_LANES/$i"); done

xservers=()
keep=
watcher=
stop_lanes() {
  local lane arch
  for lane in "${lanes[@]}"; do
    for arch in "${arches[@]}"; do WINEPREFIX=$lane/wine-$arch wineserver -k 2>/dev/null; done
    rm -f "$lane/display"
  done
  for lane in "${lanes[@]}"; do
    for arch in "${arches[@]}"; do WINEPREFIX=$lane/wine-$arch wineserver -w 2>/dev/null; done
  done
  [ ${#xservers[@]} -eq 0 ] || kill "${xservers[@]}" 2>/dev/null
  [ -z "$keep" ] || kill "$keep" 2>/dev/null
  [ -z "$watcher" ] || kill "$watcher" 2>/dev/null
  return 0
}
trap stop_lanes EXIT

started=$SECONDS
rm -f "$QUILLMARSH_LANES"/*/display  # lanes of an earlier run with more of them are not used
rm -f "$QUILLMARSH_LANES/outlived.txt"
for lane in "${lanes[@]}"; do
  mkdir -p "$lane"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$lane/display" >/dev/null 2>&1 &
  xservers+=($!)
done

# The prefixes stay in the build folder between runs. A new one is made once per build, as Wine
# makes it, for the test without Wine's fonts; the lanes' prefixes are copies of it, given the
# fonts, which is quicker than making each. A copy's files are hard links (this Wine puts about a
# gigabyte of DLLs into each prefix, which no test writes), but for the registry, which each
# wineserver saves by writing its own files.
copy_prefix() {  # FROM TO, unless TO exists
  [ ! -d "$2" ] || return 0
  rm -rf "$2.new"
  cp -al "$1" "$2.new"
  cp --remove-destination "$1"/*.reg "$2.new/"
  mv "$2.new" "$2"
}
makers=()
for arch in "${arches[@]}"; do
  (
    export WINEARCH
    WINEARCH=$(winearch "$arch")
    bare=$build/$arch/wine-without-fonts
    bash "$(dirname "$0")/wine-prefix.sh" "$bare"
    first=${lanes[0]}/wine-$arch
    copy_prefix "$bare" "$first"
    bash "$(dirname "$0")/wine-fonts.sh" "$first"
    for lane in "${lanes[@]:1}"; do copy_prefix "$first" "$lane/wine-$arch"; done
  ) &
  makers+=($!)
done
wait "${makers[@]}"

# Each prefix gets its lane's display for good: a persistent wineserver started under it, and
# ordinary programs kept running for the whole run, their input a pipe that never speaks and their
# output nowhere. One keeps Wine's desktop process alive, which otherwise ends about a second after
# a test's last program, to be started again by the next test's first program. The other runs
# inside a virtual desktop, "quillmarsh-gui", and so keeps it up for the window tests, which would
# otherwise each start a desktop of their own (GuiTestMain.cpp). Each such program is tagged with
# its lane and build, so that it can be told from the explorer that started it.
exec {keep_fd}< <(exec sleep infinity)
keep=$!
gui_desktop_tag() { echo "quillmarsh-gui ${1##*/} $2"; }  # LANE ARCH
for lane in "${lanes[@]}"; do
  until [ -s "$lane/display" ]; do sleep 0.1; done
  for arch in "${arches[@]}"; do
    (
      export DISPLAY=:$(cat "$lane/display") WINEPREFIX=$lane/wine-$arch
      wineserver -k 2>/dev/null && wineserver -w  # one left by a run that was killed has another display
      wineserver -p
      rm -f "$lane/gui-desktop-$arch"
      "$(loader "$arch")" cmd /k <&"$keep_fd" >/dev/null 2>&1 &
      "$(loader "$arch")" explorer /desktop=quillmarsh-gui,1024x768 cmd /k rem $(gui_desktop_tag "$lane" "$arch") \
        <&"$keep_fd" >/dev/null 2>&1 &
    )
  done
done
exec {keep_fd}<&-

# A window test runs in its lane's desktop only once it is up (its kept program runs: explorer
# starts it after making the desktop), never starting it itself. The desktops come up while the
# first tests run: this watcher names each desktop's explorer in gui-desktop-ARCH as it is up, and
# wine-lane.sh checks that it still runs; until then the lane's window tests start their own.
desktop_explorer() {  # LANE ARCH: prints the desktop's explorer once its kept program runs
  local tag pid explorer='' ready=''
  tag=$(gui_desktop_tag "$1" "$2")
  for pid in $(pgrep -u "$(id -u)" -f "cmd(\.exe)? /k rem $tag( |\$)"); do
    case "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" in
      *"explorer.exe /desktop="*) explorer=$pid ;;
      *explorer*) ;;  # start.exe, which started the explorer
      ?*) ready=1 ;;
    esac
  done
  [ -n "$ready" ] && [ -n "$explorer" ] && echo "$explorer"
}
(
  deadline=$((SECONDS + 300))
  for lane in "${lanes[@]}"; do
    for arch in "${arches[@]}"; do
      until explorer=$(desktop_explorer "$lane" "$arch") || [ $SECONDS -ge $deadline ]; do sleep 0.2; done
      if [ -n "$explorer" ]; then
        echo "$explorer" >"$lane/gui-desktop-$arch.new" && mv "$lane/gui-desktop-$arch.new" "$lane/gui-desktop-$arch"
      else
        echo "== lane ${lane##*/} ($arch): no shared desktop; its window tests start desktops of their own"
      fi
    done
  done
) &
watcher=$!
echo "== $lane_count test lanes ready in $((SECONDS - started)) s"

echo "== Wine tests of the ${arches[*]} builds (i686: ${I686_WAY:-native}), $lane_count at a time"
printf 'subdirs("%s")\n' "${arches[@]}" >"$build/CTestTestfile.cmake"
junit=$build/results.xml
status=0
reruns=()
if ! ctest --test-dir "$build" -j "$lane_count" --output-on-failure --output-junit "$junit" "$@"; then
  # Only a test whose Wine process failed to start at all is run once more: seen, very rarely,
  # on a loaded machine, as a failure in 0.00 s with no output. Any other failure counts as it
  # is, and so does every failure of the tests of two launchers at once, whose intermittent
  # failure is the very fault they exist to catch.
  verdicts=$(python3 "$build/rerun-verdicts.py" "$build/Testing/Temporary/LastTestsFailed.log" "$junit") ||
    verdicts=
  [ -n "$verdicts" ] || status=1  # a failure that names no test
  while IFS=$'\t' read -r verdict name why pattern; do
    [ -n "$verdict" ] || continue
    if [ "$verdict" != again ]; then status=1; continue; fi
    if ctest --test-dir "$build" --output-on-failure -R "^$pattern\$"; then outcome=passed; else outcome=failed; status=1; fi
    reruns+=("$name ($why), run once more: $outcome")
  done <<<"$verdicts"
fi
echo "== Wine tests: $((SECONDS - started)) s"
if [ -s "$QUILLMARSH_LANES/outlived.txt" ]; then
  echo "== Processes that outlived their test (they held its output file, never ctest's pipe)"
  sort "$QUILLMARSH_LANES/outlived.txt" | uniq -c
fi
if [ ${#reruns[@]} -gt 0 ]; then
  echo "== Wine tests run once more"
  printf '%s\n' "${reruns[@]}"
fi
exit $status
