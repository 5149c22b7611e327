#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test: the rules natively, then
# the Wine tests against the x86_64 exe (64-bit Wine) and the i686 exe (32-bit Wine, run natively
# where the kernel runs 32-bit programs, else its loader emulated by QEMU), headless under Xvfb.
# As root, the Wine tests run as the unprivileged user quillmarsh-test, so that read-only files
# behave as on Windows. Arguments go to the Wine tests' ctest (-R PATTERN, say).
# QUILLMARSH_I686_QEMU=1 runs the i686 build through QEMU even where it could run natively.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/paths.sh"

bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh"

echo "== native tests"
ctest --test-dir "$(build_dir native)" --output-on-failure
bash "$root/tests/release/release-tests.sh"  # the release zip: contents, reproducibility, signing

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
tester=quillmarsh-test
fulldisk=
# Named after the build folder, so that runs of two checkouts never remove each other's entry.
binfmt=/proc/sys/fs/binfmt_misc
qemu_entry=quillmarsh-i386-$(printf '%s' "$QUILLMARSH_BUILD" | md5sum | cut -c1-12)
remove_qemu_entry() {
  if [ -e "$binfmt/$qemu_entry" ]; then echo -1 | as_root tee "$binfmt/$qemu_entry" >/dev/null; fi
}
cleanup() {
  remove_qemu_entry
  if [ -n "$fulldisk" ] && mountpoint -q "$fulldisk"; then umount "$fulldisk"; fi
  return 0
}
trap cleanup EXIT

# Whether the kernel runs 32-bit programs (Wine's 32-bit loader) itself. Tried, where the kernel
# allows, in a user namespace whose binfmt_misc is its own and empty, so that no entry (another
# run's QEMU, say) can stand in for the kernel.
runs_32bit_natively() {
  if unshare --user --map-root-user true 2>/dev/null; then
    unshare --user --map-root-user --mount bash -c \
      'mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null; /usr/lib/wine/wine --version' >/dev/null 2>&1
  else
    /usr/lib/wine/wine --version >/dev/null 2>&1
  fi
}

# Only where the kernel cannot is QEMU registered to run them, for this run alone.
remove_qemu_entry  # left by a run that was killed
if [ -z "${QUILLMARSH_I686_QEMU:-}" ] && runs_32bit_natively; then
  i686_way=native
else
  i686_way=QEMU
  [ -e "$binfmt/register" ] || as_root mount -t binfmt_misc binfmt_misc "$binfmt"
  echo ":$qemu_entry"':M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' |
    as_root tee "$binfmt/register" >/dev/null
fi

# The test user may not enter the checkout's folders: it runs its script from the build folder,
# beside the builds, and starts there.
cp "$root/scripts/wine-tests.sh" "$root/scripts/rerun-verdicts.py" "$root/scripts/wine-fonts.sh" "$QUILLMARSH_BUILD/"
if [ "$(id -u)" -eq 0 ]; then
  id "$tester" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$tester"
  chown -R "$tester:" "$QUILLMARSH_BUILD"
  # A small disk to fill, for the client on a full disk.
  fulldisk=$QUILLMARSH_BUILD/full-disk
  mkdir -p "$fulldisk"
  mountpoint -q "$fulldisk" || mount -t tmpfs -o size=1m,mode=0700,uid="$(id -u "$tester")" tmpfs "$fulldisk"
  run_as_tester() { runuser -u "$tester" -- env HOME="$(getent passwd "$tester" | cut -d: -f6)" "$@"; }
else
  run_as_tester() { "$@"; }
fi
cd "$QUILLMARSH_BUILD"

# Wine's ANSI code page follows the locale; the paths tests need these. They are generated into
# the build folder, and the machine's own locales stay as they are. Wine garbles non-ASCII file
# names under a locale that is not UTF-8, so every run uses a UTF-8 one (C.UTF-8: code page 1252).
locales=$QUILLMARSH_BUILD/locales
mkdir -p "$locales"
for locale in en_US ru_RU ja_JP; do
  [ -d "$locales/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8"
done

run_as_tester env QUILLMARSH_BUILD="$QUILLMARSH_BUILD" FULL_DISK="$fulldisk" I686_WAY="$i686_way" \
  LOCPATH="$locales" LC_ALL=C.UTF-8 xvfb-run -a -s '-screen 0 1024x768x24' bash "$QUILLMARSH_BUILD/wine-tests.sh" "$@"
