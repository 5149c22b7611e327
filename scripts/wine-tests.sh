#!/usr/bin/env bash
# Runs the Wine tests of both Windows builds, each in its own Wine prefix with a persistent
# wineserver (a program start then costs a tenth of a second instead of three). Called by
# test.sh under Xvfb, from a copy in the build folder; fails when either build fails. Arguments
# go to ctest (-R PATTERN, say). I686_WAY says how 32-bit programs run: native or QEMU. A failed
# test is run once more only when its program printed nothing or ended before its first test
# (rerun-verdicts.py decides), and every such run is listed at the end.
set -uo pipefail
export WINEDEBUG=-all
status=0
reruns=()
for arch in x86_64 i686; do
  started=$SECONDS
  if [ "$arch" = x86_64 ]; then loader=/usr/lib/wine/wine64; way=native; export WINEARCH=win64
  else loader=/usr/lib/wine/wine; way=${I686_WAY:-native}; export WINEARCH=win32; fi
  # Each build folder has its own prefixes, so test runs of two checkouts never share a wineserver.
  export WINEPREFIX=$QUILLMARSH_BUILD/wine-$arch
  [ -d "$WINEPREFIX" ] || { "$loader" wineboot -i >/dev/null 2>&1; wineserver -w; }
  bash "$(dirname "$0")/wine-fonts.sh" "$WINEPREFIX"
  # Wine sees the small tmpfs as Z:\...; the full-disk test uses it when it is there.
  if [ -n "${FULL_DISK:-}" ]; then export QUILLMARSH_FULL_DISK="Z:${FULL_DISK//\//\\}"; fi
  wineserver -p
  # The first program on a display starts Wine's desktop process, which inherits its output and
  # lives on: started under ctest, it would hold ctest's pipe open. Start it here, detached.
  "$loader" cmd /c ver </dev/null >/dev/null 2>&1
  echo "== Wine tests, $arch build ($way)"
  tests=$QUILLMARSH_BUILD/$arch
  junit=$QUILLMARSH_BUILD/results-$arch.xml
  if ! ctest --test-dir "$tests" --output-on-failure --output-junit "$junit" "$@"; then
    # Only a test whose Wine process failed to start at all is run once more: seen, very rarely,
    # on a loaded machine, as a failure in 0.00 s with no output. Any other failure counts as it
    # is, and so does every failure of the tests of two launchers at once, whose intermittent
    # failure is the very fault they exist to catch.
    verdicts=$(python3 "$QUILLMARSH_BUILD/rerun-verdicts.py" "$tests/Testing/Temporary/LastTestsFailed.log" "$junit") ||
      verdicts=
    [ -n "$verdicts" ] || status=1  # a failure that names no test
    while IFS=$'\t' read -r verdict name why pattern; do
      [ -n "$verdict" ] || continue
      if [ "$verdict" != again ]; then status=1; continue; fi
      if ctest --test-dir "$tests" --output-on-failure -R "^$pattern\$"; then outcome=passed; else outcome=failed; status=1; fi
      reruns+=("$arch build: $name ($why), run once more: $outcome")
    done <<<"$verdicts"
  fi
  wineserver -k
  wineserver -w
  echo "== Wine tests, $arch build ($way): $((SECONDS - started)) s"
done
if [ ${#reruns[@]} -gt 0 ]; then
  echo "== Wine tests run once more"
  printf '%s\n' "${reruns[@]}"
fi
exit $status
