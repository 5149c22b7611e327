#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test: the rules natively, then
# the Wine tests against the x86_64 exe (64-bit Wine) and the i686 exe (32-bit Wine, run natively
# where the kernel runs 32-bit programs, else its loader emulated by QEMU) side by side, headless,
# each test program on an Xvfb display of its own (wine-tests.sh).
# As root, the Wine tests run as the unprivileged user quillmarsh-test, so that read-only files
# behave as on Windows. Arguments go to the Wine tests' ctest (-R PATTERN, say).
# QUILLMARSH_I686_QEMU=1 runs the i686 build through QEMU even where it could run natively.
# The last lines sum the run up: processes that outlived their test, and every skipped test with
# its reason.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/paths.sh"

bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh"

echo "== native tests"
native_junit=$(build_dir native)/results.xml
ctest --test-dir "$(build_dir native)" --no-tests=error --output-on-failure --output-junit "$native_junit"

tester=quillmarsh-test
fulldisk=
release=
release_log=
. "$root/scripts/i686-way.sh"
cleanup() {
  remove_qemu_entry
  [ -z "$release" ] || kill "$release" 2>/dev/null  # still running only when the run was cut short
  [ -z "$release_log" ] || rm -f "$release_log"
  local disk
  [ -n "$fulldisk" ] || return 0
  for disk in "$fulldisk"/*; do
    if mountpoint -q "$disk"; then as_root umount "$disk"; fi
  done
  return 0
}
trap cleanup EXIT

# The test user may not enter the checkout's folders: it runs its script from the build folder,
# beside the builds, and starts there.
cp "$root/scripts/wine-tests.sh" "$root/scripts/wine-fonts.sh" "$root/scripts/wine-prefix.sh" \
  "$root/scripts/wine-builds.sh" "$root/scripts/wine-lane-session.sh" "$QUILLMARSH_BUILD/"
if [ "$(id -u)" -eq 0 ]; then
  id "$tester" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$tester"
  chown -R "$tester:" "$QUILLMARSH_BUILD"
else
  tester=$(id -un)
fi
tester_uid=$(id -u "$tester")

# The one click follows a server's name: its tests move names in a hosts file of the run's own,
# which the Wine tests see as /etc/hosts in a mount namespace of their own, with a resolver that
# asks no name server, so that a name the file lacks fails at once. The machine's files stay as
# they are. Where no mount namespace can be made, the Wine tests run without it, and those tests
# say so among the skipped ones.
hosts=$QUILLMARSH_BUILD/hosts
printf '127.0.0.1\tlocalhost\n::1\tlocalhost\n' >"$hosts"
printf 'nameserver 127.0.0.1\n' >"$QUILLMARSH_BUILD/resolv.conf"
chown "$tester:" "$hosts"
run_as_tester() {
  local home
  home=$(getent passwd "$tester" | cut -d: -f6)
  if as_root unshare -m true 2>/dev/null; then
    as_root unshare -m sh -c 'mount --bind "$1" /etc/hosts && { [ ! -e /etc/resolv.conf ] || mount --bind "$2" /etc/resolv.conf; } &&
      shift 2 && exec "$@"' \
      sh "$hosts" "$QUILLMARSH_BUILD/resolv.conf" runuser -u "$tester" -- env HOME="$home" HOSTS_FILE="$hosts" "$@"
  else
    as_root runuser -u "$tester" -- env HOME="$home" "$@"
  fi
}
# A small disk to fill for each build, for the client on a full disk: mounted as root (through
# sudo when not root), owned by whoever runs the Wine tests.
fulldisk=$QUILLMARSH_BUILD/full-disk
for arch in x86_64 i686; do
  mkdir -p "$fulldisk/$arch"
  mountpoint -q "$fulldisk/$arch" ||
    as_root mount -t tmpfs -o size=1m,mode=0700,uid="$tester_uid" tmpfs "$fulldisk/$arch"
done
cd "$QUILLMARSH_BUILD"

# Wine's ANSI code page follows the locale; the paths tests need these. They are generated into
# the build folder, and the machine's own locales stay as they are. Wine garbles non-ASCII file
# names under a locale that is not UTF-8, so every run uses a UTF-8 one (C.UTF-8: code page 1252).
locales=$QUILLMARSH_BUILD/locales
mkdir -p "$locales"
for locale in en_US ru_RU ja_JP; do
  [ -d "$locales/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8"
done

# The release tests (the zip: contents, reproducibility, signing) build and run no Wine: they run
# beside the Wine tests, at the lowest priority, so that they take only the time those leave idle,
# and their output follows the Wine tests'.
release_log=$(mktemp)
nice -n 19 bash "$root/tests/release/release-tests.sh" >"$release_log" 2>&1 &
release=$!
wine_status=0
run_as_tester env QUILLMARSH_BUILD="$QUILLMARSH_BUILD" FULL_DISKS="$fulldisk" I686_WAY="$i686_way" \
  LOCPATH="$locales" LC_ALL=C.UTF-8 bash "$QUILLMARSH_BUILD/wine-tests.sh" "$@" || wine_status=$?
release_status=0
wait "$release" || release_status=$?
release=
cat "$release_log"
[ ! -f "$QUILLMARSH_BUILD/summary.txt" ] || cat "$QUILLMARSH_BUILD/summary.txt"
python3 "$root/scripts/skipped-tests.py" "$native_junit" $([ ! -f "$QUILLMARSH_BUILD/results.xml" ] || echo "$QUILLMARSH_BUILD/results.xml")
[ "$wine_status" -eq 0 ] && [ "$release_status" -eq 0 ]
