#!/usr/bin/env bash
# Runs the Wine tests of both Windows builds, each in its own Wine prefix with a persistent
# wineserver (a program start then costs a tenth of a second instead of three). Called by
# test.sh under Xvfb, from a copy in the build folder; fails when either build fails. Arguments
# go to ctest (-R PATTERN, say). I686_WAY says how 32-bit programs run: native or QEMU.
set -uo pipefail
export WINEDEBUG=-all
status=0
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
  # A test whose Wine process fails to start at all (seen once in many runs on a loaded machine:
  # a failure in 0.00 s with no output, in a test of plain rules) is run once more; a test that
  # fails twice fails the run.
  ctest --test-dir "$QUILLMARSH_BUILD/$arch" --output-on-failure --repeat until-pass:2 "$@" || status=1
  wineserver -k
  wineserver -w
  echo "== Wine tests, $arch build ($way): $((SECONDS - started)) s"
done
exit $status
