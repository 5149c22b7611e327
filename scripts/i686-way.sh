# Sourced by test.sh and bench.sh, after paths.sh: how this machine runs the i686 build's 32-bit
# Wine. Natively where the kernel runs 32-bit programs; only where it cannot, through QEMU
# user-mode emulation, registered in binfmt_misc for this run alone (through sudo when not root).
# QUILLMARSH_I686_QEMU=1 takes the QEMU way even where the native one works. Sets i686_way to
# "native" or "QEMU"; the caller calls remove_qemu_entry when it ends.

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Named after the build folder, so that runs of two checkouts never remove each other's entry.
binfmt=/proc/sys/fs/binfmt_misc
qemu_entry=quillmarsh-i386-$(printf '%s' "$QUILLMARSH_BUILD" | md5sum | cut -c1-12)
remove_qemu_entry() {
  if [ -e "$binfmt/$qemu_entry" ]; then echo -1 | as_root tee "$binfmt/$qemu_entry" >/dev/null; fi
}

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

remove_qemu_entry  # left by a run that was killed
if [ -z "${QUILLMARSH_I686_QEMU:-}" ] && runs_32bit_natively; then
  i686_way=native
else
  i686_way=QEMU
  [ -e "$binfmt/register" ] || as_root mount -t binfmt_misc binfmt_misc "$binfmt"
  echo ":$qemu_entry"':M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' |
    as_root tee "$binfmt/register" >/dev/null
fi
