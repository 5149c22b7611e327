#!/usr/bin/env bash
# Runs the Wine tests of both Windows builds side by side in one ctest, each test program in a
# test lane of its own (cmake/wine-lane.sh picks a free one): an Xvfb display, and a Wine prefix
# per build with a persistent wineserver and its desktop kept alive. Called by test.sh from a
# copy in the build folder; fails when any test fails. Arguments go to ctest (-R PATTERN, say).
# QUILLMARSH_TEST_LANES sets how many tests run at once (default: twice the cores, since most
# tests wait on windows and processes). I686_WAY says how 32-bit programs run: native or QEMU.
# No test is run again: every failure counts. The run's summary (processes that outlived their
# test) goes to summary.txt in the build folder, for test.sh to show last.
set -uo pipefail
export WINEDEBUG=-all
here=$(dirname "$0")
. "$here/wine-builds.sh"
. "$here/wine-lane-session.sh"
build=$QUILLMARSH_BUILD
lane_count=${QUILLMARSH_TEST_LANES:-$(($(nproc) * 2))}
export QUILLMARSH_LANES=$build/lanes
summary=$build/summary.txt
arches=()
for arch in x86_64 i686; do [ ! -d "$build/$arch" ] || arches+=("$arch"); done
lanes=()
for i in $(seq 1 "$lane_count"); do lanes+=("$QUILLMARSH_LANES/$i"); done

xservers=()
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
  [ -z "$watcher" ] || kill "$watcher" 2>/dev/null
  return 0
}
trap stop_lanes EXIT

started=$SECONDS
rm -f "$QUILLMARSH_LANES"/*/display  # lanes of an earlier run with more of them are not used
rm -f "$QUILLMARSH_LANES/outlived.txt"
for lane in "${lanes[@]}"; do
  mkdir -p "$lane"
  (
    pin_to_lane_cpu "$lane"
    exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$lane/display" >/dev/null 2>&1
  ) &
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
# ctest asks the test programs for their lists one after another as it reads the tests: asked
# here, all at once and in the lanes, their answers wait for it (cmake/list-tests.cmake).
export QUILLMARSH_TEST_LISTS=$build/test-lists
rm -rf "$QUILLMARSH_TEST_LISTS"
mkdir -p "$QUILLMARSH_TEST_LISTS"
# Each build on its own: the x86_64 build's lanes are ready long before the i686 build's, whose Wine
# runs through QEMU, and its sessions start and its programs are asked meanwhile.
makers=()
for arch in "${arches[@]}"; do
  (
    bare=$build/$arch/wine-without-fonts
    bash "$here/wine-prefix.sh" "$bare" "$arch"
    first=${lanes[0]}/wine-$arch
    copy_prefix "$bare" "$first"
    bash "$here/wine-fonts.sh" "$first" "$arch"
    for lane in "${lanes[@]:1}"; do copy_prefix "$first" "$lane/wine-$arch"; done
    # Each prefix gets its lane's display for good: a session of its own (wine-lane-session.sh).
    for lane in "${lanes[@]}"; do
      until [ -s "$lane/display" ]; do sleep 0.1; done
      (
        export DISPLAY=:$(cat "$lane/display") WINEPREFIX=$lane/wine-$arch
        pin_to_lane_cpu "$lane"
        start_lane_session "$lane" "$arch" "$build/$arch/bin"
      )
    done
    listers=()
    for include in "$build/$arch"/tests/*/*_list.cmake; do
      [ -f "$include" ] || continue
      cmake -DLIST_ONLY=ON -P "$include" &
      listers+=($!)
    done
    wait "${listers[@]}"
  ) &
  makers+=($!)
done
wait "${makers[@]}"

# A window test runs in its lane's desktop only once it is up, never starting it itself. The
# desktops come up while the first tests run: this watcher names each desktop's explorer as it is
# up, and wine-lane.sh checks that it still runs; until then the lane's window tests start their own.
(
  deadline=$((SECONDS + 300))
  for lane in "${lanes[@]}"; do
    for arch in "${arches[@]}"; do
      note_lane_desktop "$lane" "$arch" "$deadline" ||
        echo "== lane ${lane##*/} ($arch): no shared desktop; its window tests start desktops of their own"
    done
  done
) &
watcher=$!
echo "== $lane_count test lanes ready, and the tests listed, in $((SECONDS - started)) s"

echo "== Wine tests of the ${arches[*]} builds (i686: ${I686_WAY:-native}), $lane_count at a time"
printf 'subdirs("%s")\n' "${arches[@]}" >"$build/CTestTestfile.cmake"
junit=$build/results.xml
status=0
rm -f "$summary" "$junit"
# A program that gave no list of its tests is a failed test of its own (cmake/list-tests.cmake); a
# filter that matches no test fails the run. A suite's output is kept whole in the report, rather
# than its first kilobyte, so that every skip in it is listed at the end.
ctest --test-dir "$build" -j "$lane_count" --no-tests=error --output-on-failure --output-junit "$junit" \
  --test-output-size-passed 1048576 --test-output-size-failed 1048576 "$@" || status=1
echo "== Wine tests: $((SECONDS - started)) s"
{
  if [ -s "$QUILLMARSH_LANES/outlived.txt" ]; then
    echo "== Processes that outlived their test, ended with their lane's wineserver before the lane's next test"
    sort "$QUILLMARSH_LANES/outlived.txt" | uniq -c
  else
    echo "== Processes that outlived their test: none"
  fi
} >"$summary"
exit $status
