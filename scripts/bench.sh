#!/usr/bin/env bash
# Installs what is missing, builds both exes, runs the benchmark and rewrites docs/benchmarks.md
# with every figure beside its floor, measured in the same run on this machine.
#
#   scripts/bench.sh            the full run (about a minute once installed and built)
#   scripts/bench.sh --quick    a few runs of each figure, to check that it runs; writes
#                               benchmarks-quick.md in the build folder, not the document
#
# Figures 1 to 5 run each build, the x86_64 one under 64-bit Wine and the i686 one under 32-bit
# Wine, headless under Xvfb, inside a Wine virtual desktop (windows there close in milliseconds,
# not the 2 s they take without a window manager). Figure 6 measures the stripped exes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/paths.sh"
. "$root/scripts/wine-builds.sh"
quick=${1:-}
[ -z "$quick" ] || [ "$quick" = --quick ] || { echo "usage: scripts/bench.sh [--quick]" >&2; exit 2; }

if [ -z "${QUILLMARSH_BENCH_DISPLAY:-}" ]; then
  bash "$root/scripts/install.sh"
  bash "$root/scripts/build.sh" x86_64 i686
  exec xvfb-run -a -s '-screen 0 1024x768x24' env QUILLMARSH_BENCH_DISPLAY=1 bash "$0" "$@"
fi

if [ -n "$quick" ]; then doc=$QUILLMARSH_BUILD/benchmarks-quick.md; else doc=$root/docs/benchmarks.md; fi
work=$(mktemp -d)
export WINEDEBUG=-all
cleanup() {
  for prefix in "$HOME"/.wine-quillmarsh-bench-*; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
  rm -rf "$work"
  remove_qemu_entry
}
. "$root/scripts/i686-way.sh"
trap cleanup EXIT
results=$work/results.tsv
: >"$results"

# Figures 1 to 5 run with Wine's server and every program on one CPU. Across CPUs, each of the
# thousands of requests a Wine program makes to Wine's server waits for the other CPU to wake: on a
# virtual machine that decides a start-up figure more than the programs do (the launcher started
# in about 300 ms across two CPUs and in about 70 on one), and whether the server and a program
# share a CPU changes from run to run.
cpu=$(taskset -cp $$ | sed 's/.*: //; s/[-,].*//')
pinned() { taskset -c "$cpu" "$@"; }

# Figures 1 to 5, for each build in its own Wine: the rows get the build as their second column.
elapsed=0
for arch in x86_64 i686; do
  loader=$(wine_loader "$arch")
  export WINEARCH
  WINEARCH=$(wine_arch "$arch")
  export WINEPREFIX=$HOME/.wine-quillmarsh-bench-$arch
  bash "$root/scripts/wine-fonts.sh" "$WINEPREFIX" "$arch"  # makes it first where it is new
  wineserver -w  # the server starts again below, on the benchmark's CPU
  pinned wineserver -p
  pinned "$loader" cmd /c ver </dev/null >/dev/null 2>&1  # starts Wine's desktop process first
  rows=$work/results-$arch.tsv
  bench=$(build_dir "$arch")/bin/quillmarsh_bench.exe
  echo "== running the benchmark on the $arch build${quick:+ (quick)}"
  started=$(date +%s)
  # explorer ends when its program does, with code 0 whatever that returned: the rows tell. It
  # waits on when the program cannot start at all, hence the time limit.
  pinned timeout 3600 "$loader" explorer /desktop=quillmarsh-bench,1024x768 "Z:${bench//\//\\}" "Z:${rows//\//\\}" $quick || true
  elapsed=$((elapsed + $(date +%s) - started))
  wineserver -k
  grep -q '^5\. Lookup' "$rows" 2>/dev/null || { echo "the $arch benchmark ended before its last figure" >&2; exit 1; }
  awk -F '\t' -v OFS='\t' -v arch="$arch" '{ $1 = $1 OFS arch; print }' "$rows" >>"$results"
done

# Figure 6: the stripped exes, against a program that only opens a window, built alike.
for arch in x86_64 i686; do
  bin=$(build_dir "$arch")
  "$arch-w64-mingw32-strip" -o "$work/launcher-$arch.exe" "$bin/bin/QuillmarshLauncher.exe"
  "$arch-w64-mingw32-strip" -o "$work/minimal-$arch.exe" "$bin/bin/bench_minimal_window.exe"
  size=$(stat -c %s "$work/launcher-$arch.exe")
  floor=$(stat -c %s "$work/minimal-$arch.exe")
  awk -v arch="$arch" -v size="$size" -v floor="$floor" 'BEGIN {
    printf "6. Size\t%s\texe, stripped, resources included (floor: minimal window program)\t%.0f KB\t%.0f KB\t%.2f\t<= 400 KB\t%s\n",
      arch, size / 1024, floor / 1024, size / floor, size <= 400 * 1024 ? "pass" : "MISS" }' >>"$results"
  if dlls=$(sh "$root/cmake/check-imports.sh" "$arch-w64-mingw32-objdump" "$work/launcher-$arch.exe" 2>&1); then
    verdict=pass; else verdict=MISS; fi
  printf '6. Size\t%s\texe imports Windows 7 system DLLs only\t%s\tn/a\tn/a\tholds\t%s\n' \
    "$arch" "$(echo "$dlls" | sed 's/^[^:]*: //' | tr '\n' ' ' | sed 's/ *$//')" "$verdict" >>"$results"
done

# How many runs each measure took, as the benchmark's plan sets them for a full or a quick run.
plan=$(sed -n 's/.*quick ? Plan{\([0-9, ]*\)} : Plan{\([0-9, ]*\)}.*/\1;\2/p' "$root/bench/BenchMain.cpp")
if [ -n "$quick" ]; then plan=${plan%;*}; else plan=${plan#*;}; fi
IFS=', ' read -r patchRuns memoryRuns startupRuns launchRuns responseTries <<<"$plan"
runs="patches $patchRuns per client size, memory probes $memoryRuns, starts $startupRuns of each program,"
runs+=" launches $launchRuns of each kind, messages $responseTries with and without a pending lookup"

# The document: the rows as a table, and the machine and tools they were measured with.
{
  echo "# Benchmarks"
  echo
  echo "Measured by \`scripts/bench.sh${quick:+ $quick}\` on $(date -u '+%Y-%m-%d %H:%M UTC'), in ${elapsed} s of benchmark."
  echo "Every figure is compared with its floor, measured on the same machine in the same run,"
  echo "interleaved with it where it is a time; times are medians of several runs. Runs of each measure"
  echo "in this run (\`bench/BenchMain.cpp\`): $runs. A ratio is the figure divided by its floor."
  echo "\"MISS\" marks a target not met."
  echo "Figures 1 to 5 run under Wine with Wine's server and every program on one CPU: across CPUs,"
  echo "each request a program makes to Wine's server waits for the other CPU to wake, which on this"
  echo "virtual machine makes a start take four times as long and decides the figures from one run to"
  echo "the next (\`scripts/bench.sh\` says more)."
  echo
  echo "| Figure | Build | Measure | Value | Floor | Ratio | Target | Result |"
  echo "|---|---|---|---|---|---|---|---|"
  awk -F '\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8 }' "$results"
  echo
  echo "## How each figure is measured"
  echo
  echo "1. Patch cost: \`PatchClient\` on written (not sparse) copies of the demo client padded to"
  echo "   300 KB, 64 MB and 512 MB, against a bare read and write of the same 61-byte span with a flush"
  echo "   on the same file, taking turns. Targets: 512 MB at most 1.2 times 300 KB; at most 1.5 times"
  echo "   the floor at every size."
  echo "2. Patch memory: peak working set during the call minus the working set before it, each in a"
  echo "   fresh probe process (\`bench_memory_probe.exe\`). Target: at most 1 MB. A whole-file read of"
  echo "   the 64 MB client checks that the measure sees memory at all."
  echo "3. Start-up: from CreateProcess to the launcher's window shown and filled from config.ini and"
  echo "   player.dat (its fields read through WM_GETTEXT, which its thread answers once the window is"
  echo "   painted), against its window's twin (\`bench/WindowTwin.cpp\`: the same frame and icon, the"
  echo "   same controls at the same places with common controls 6, the same font and a picture of the"
  echo "   same size, made straight in \`WinMain\` with constant texts in its labels and fields and the"
  echo "   first field focused, no settings read, no DPI handling) shown and answering a message, all"
  echo "   started the same way, in turns. Target: ratio at most 1.0: the launcher does at start-up"
  echo "   no more than its twin, but for reading config.ini and player.dat (it makes its fields with"
  echo "   their text, as the twin does, and loads no icons of its own at the system's DPI). A program"
  echo "   that only opens a bare window, timed as the twin, is shown for context."
  echo "4. Launch: from the Launch click (BM_CLICK posted to the button) to the demo client running."
  echo "   The client writes the performance counter's reading as its code begins into its record, so"
  echo "   the time the benchmark takes to see the record counts for neither side. Against the same"
  echo "   click in the window's twin started with the client's path: its Launch button starts the"
  echo "   client as the launcher's does (the same \`StartProgram\`, which waits alike for the client to"
  echo "   be ready for input) and closes the window, with none of the launch's checks and writes"
  echo "   (target: ratio at most 1.15); and 512 MB against 300 KB client (target: ratio at most 1.2)."
  echo "   For context, the client started directly by the benchmark, a console program. Wine starts a"
  echo "   process by forking the one that asks, and a fork takes longer the more the process has"
  echo "   mapped: traced with strace, about 1.9 ms in the launcher against 0.7 ms in the benchmark."
  echo "   A windowed program's start of the client therefore costs more than the benchmark's, by"
  echo "   what the twin's row shows; Windows creates a process without copying its parent. Where the"
  echo "   launch's time goes: each of its steps (the launch lock, saving the seven settings, the patch"
  echo "   with its flush, player.dat with its flush) timed alone in the benchmark's own process."
  echo "   The one-click path: from starting the launcher with /launch in its folder, as its desktop"
  echo "   shortcut does, to the client running, against its floor, a windowless starter"
  echo "   (\`bench/Starter.c\`: kernel32 and user32 only, no C run-time) that only starts the client as"
  echo "   the launcher does, waits until it is ready for input and ends, started alike (target: ratio"
  echo "   at most 1.1). Both start two programs. For context, against the client started directly, and"
  echo "   the starter built with the C run-time, as the launcher is: what a mingw-w64 program's run-time"
  echo "   costs before its own code runs. The rest of the difference is the launcher's own work, whose"
  echo "   steps are timed alone (reading config.ini, the lock, saving, reading player.dat, the patch"
  echo "   with the record of the original and its flush, player.dat with its flush). The launcher"
  echo "   loads the common controls only when it makes its window: loaded at start-up, they brought"
  echo "   the visual styles and a desktop to register their classes on, most of what the one click"
  echo "   took beyond its floor."
  echo "5. Lookup: a numeric name completes inside \`DnsLookup\`; while a lookup that never answers"
  echo "   is pending (the resolver held by the tests' seam, since no real name server can be made to"
  echo "   hang here), another thread sends the window WM_NULL with SendMessageTimeout. Target: 99th"
  echo "   percentile at most 50 ms."
  echo "6. Size: the exes stripped with mingw-w64's strip, against a minimal window program built the"
  echo "   same way. Target: at most 400 KB, importing Windows 7 system DLLs only."
  echo
  # What is known of a miss, while there is one: the findings hold for this design and machine.
  if awk -F '\t' '$1 == "3. Start-up" && $3 ~ /twin shown and answering\)$/ && $8 == "MISS" { miss = 1 } END { exit !miss }' "$results"; then
    echo "## Where start-up misses its target"
    echo
    echo "Timed inside both programs (a build of each made for the purpose, each step's end marked with"
    echo "OutputDebugString and read from Wine's timestamps; x86_64, 25 starts of each in turns on one CPU,"
    echo "means), the launcher took 247.0 ms from its exe loaded to its window shown and painted, and its"
    echo "twin 241.8 ms: 5.2 ms more, of which 4.5 ms is the launcher's own work."
    echo "- The process, its DLLs and the common controls loaded: 151.8 ms against 152.8 (the same DLLs;"
    echo "  the twin imports comctl32, the launcher loads it as it makes its window)."
    echo "- The window class and the frame: 18.4 ms against 17.5. The class names its small icon at its"
    echo "  size, as the twin's does; left out, Wine made it from the large one by reading the icon"
    echo "  resource again, 1.4 ms more."
    echo "- The controls, their font and the picture: 22.4 ms against 23.1."
    echo "- The launcher's own work, which the twin does not do: reading config.ini and player.dat into"
    echo "  the fields 1.2 ms; the address fields' paste, the system menu's items and the accessible names"
    echo "  (made when first asked for) 0.8 ms; choosing a font that fits every text 1.2 ms; growing the"
    echo "  labels to their texts 1.3 ms."
    echo "- Showing and painting the window: 49.8 ms against 48.5."
    echo "That work stays: the fields' values come from the player's files, and the font and the labels"
    echo "must fit every text at the window's DPI with whatever fonts the system has, where the twin's"
    echo "texts and font are constants. Tried in whole x86_64 benchmark runs, each without gain: the"
    echo "picture without its smooth scaling, and the common controls imported at start-up as the twin"
    echo "imports them (the one click then went from 1.06 to 1.44 and 1.46 against its starter)."
    echo
  fi
  if awk -F '\t' '$1 == "4. Launch" && $3 ~ /300 KB client \(floor: the same click in the window.s twin/ && $8 == "MISS" { miss = 1 } END { exit !miss }' "$results"; then
    echo "## Where Launch misses its target"
    echo
    echo "Timed inside the launcher (a build made for the purpose, under the same Wine on one CPU), the"
    echo "click's own work takes about 2 ms before the client is started: reading the fields 0.25 ms,"
    echo "the launch lock 0.03, saving the seven settings 0.33, the patch 0.57 of which its flush 0.54,"
    echo "and player.dat 0.45 of which its flush 0.30. The flushes protect the player's files and stay."
    echo
  fi
  echo "## Machine"
  echo
  echo "- CPU: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores; memory $(free -m | awk '/^Mem:/ {print $2}') MB"
  echo "- System: $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r)"
  echo "- Wine: $("$(wine_loader x86_64)" --version), run under Xvfb; figures 1 to 5 on CPU $cpu alone; the i686"
  echo "  build's 32-bit Wine run $([ "$i686_way" = native ] && echo natively || echo "through QEMU user-mode emulation ($(qemu-i386-static --version | head -1))")"
  echo "- Compiler: $(x86_64-w64-mingw32-g++-posix --version | head -1)"
} >"$doc"
echo "== results in $doc"
cat "$doc"
