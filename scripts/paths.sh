# Where the builds live. The Windows builds are run by an unprivileged user (Wine honours the
# read-only attribute only for one), so as root they live outside the work tree, where that
# user can reach them even when the tree sits in a private home folder.
if [ "$(id -u)" -eq 0 ]; then
  QUILLMARSH_BUILD=${QUILLMARSH_BUILD:-/var/tmp/quillmarsh-build/$(printf '%s' "$root" | md5sum | cut -c1-12)}
else
  QUILLMARSH_BUILD=${QUILLMARSH_BUILD:-$root/build}
fi
build_dir() { echo "$QUILLMARSH_BUILD/$1"; }
