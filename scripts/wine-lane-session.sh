# Sourced, after wine-builds.sh: a test lane's Wine session for one build. wine-tests.sh starts one
# in each lane's prefix for each build; wine-lane.sh starts one again where it had to end it.
#
# A session is a persistent wineserver under the lane's display and two idle programs, their output
# nowhere. One, the build's desktop_keeper.exe, starts Wine's desktop process and keeps it alive,
# which otherwise ends about a second after a test's last program, to be started again by the next
# test's first program, and would hold that test's output. The other, a `cmd /k` reading a pipe
# that never speaks (the lane's FIFO, opened for reading and writing), runs inside a virtual
# desktop, "quillmarsh-gui", and so keeps it up for the window tests, which would otherwise each
# start a desktop of their own (GuiTestMain.cpp); it is tagged with its lane and build, so that it
# can be told from the explorer that started it.

gui_desktop_tag() { echo "quillmarsh-gui ${1##*/} $2"; }  # LANE ARCH

# Everything of a lane runs on one CPU: its display, its wineservers, its sessions and its tests'
# programs. Across CPUs, each of the thousands of requests a Wine program makes to its wineserver
# waits for the other CPU to wake, which on a virtual machine makes a program start several times as
# slowly. The lanes take the CPUs in turn.
pin_to_lane_cpu() {  # LANE: this shell and all it starts from now on
  local cpus
  cpus=($(python3 -c 'import os; print(*sorted(os.sched_getaffinity(0)))'))
  taskset -cp "${cpus[$(((${1##*/} - 1) % ${#cpus[@]}))]}" "$BASHPID" >/dev/null
}

# Starts the session; desktop-up-ARCH in the lane's folder says when Wine's desktop is up, which the
# lane's next test waits for (wait_for_lane_desktop), so that no test's program starts it.
start_lane_session() {  # LANE ARCH BIN (the build's programs), with DISPLAY and WINEPREFIX set to the lane's
  local loader up
  loader=$(wine_loader "$2")
  # One left by an earlier session (a run that was killed, another display) ends first.
  wineserver -k 2>/dev/null && wineserver -w
  wineserver -p
  rm -f "$1/gui-desktop-$2"
  up=$1/desktop-up-$2
  rm -f "$up"
  "$loader" "$3/desktop_keeper.exe" "Z:${up//\//\\}" </dev/null >/dev/null 2>&1 9>&- &
  [ -p "$1/idle" ] || mkfifo "$1/idle"
  "$loader" explorer /desktop=quillmarsh-gui,1024x768 cmd /k rem $(gui_desktop_tag "$1" "$2") \
    <>"$1/idle" >/dev/null 2>&1 9>&- &
}

# Waits until the session's desktop is up, for a minute at most.
wait_for_lane_desktop() {  # LANE ARCH
  local deadline=$((SECONDS + 60))
  until [ -e "$1/desktop-up-$2" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.1; done
}

# The desktop's explorer, once its kept program runs (explorer starts it only after making the
# desktop); nothing before.
desktop_explorer() {  # LANE ARCH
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

# Waits until the lane's desktop is up, or SECONDS reaches DEADLINE, and names its explorer in
# gui-desktop-ARCH, which wine-lane.sh checks before a window test enters it. False when it did
# not come up: the lane's window tests then start desktops of their own.
note_lane_desktop() {  # LANE ARCH DEADLINE
  local explorer
  until explorer=$(desktop_explorer "$1" "$2") || [ "$SECONDS" -ge "$3" ]; do sleep 0.2; done
  [ -n "$explorer" ] || return 1
  echo "$explorer" >"$1/gui-desktop-$2.new" && mv "$1/gui-desktop-$2.new" "$1/gui-desktop-$2"
}
