#!/usr/bin/env bash
# Installs what building and testing the launcher needs on Debian 12 (amd64), as root.
# Installs only what is missing, so a second run costs a few seconds.
set -euo pipefail

# wine64-preloader, which Debian only suggests: 64-bit Wine's loader sits at 0x7d000000, and recent
# kernels place a program's heap anywhere in the 1 GB above it. The preloader reserves the page
# Windows' shared user data needs, 0x7ffe0000, before the heap is made; without it, about one Wine
# process in 6,000 finds its heap there and ends at once, and CreateProcess fails with error 1359.
packages=(
  cmake make g++ googletest
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64 wine64-preloader wine32:i386
  xvfb xauth x11-utils fonts-wine imagemagick locales
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  zip unzip openssl python3
)

sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# The i686 build runs under 32-bit Wine; its loader is emulated by QEMU 10 from bookworm-backports.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo_if_needed dpkg --add-architecture i386
fi
if ! grep -rqs 'bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  mirror=$(grep -rshoE '^(URIs:|deb) +[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null \
    | grep -v security | head -n 1 | awk '{print $2}' || true)
  mirror=${mirror:-http://deb.debian.org/debian}
  printf 'Types: deb\nURIs: %s\nSuites: bookworm-backports\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" | sudo_if_needed tee /etc/apt/sources.list.d/bookworm-backports.sources >/dev/null
fi

need=$(missing "${packages[@]}")
# The signing test reads the report of osslsigncode 2.9, from bookworm-backports like QEMU.
signer=$(missing osslsigncode)
qemu_ok=
if command -v qemu-i386-static >/dev/null && qemu-i386-static --version | grep -qE 'version (1[0-9]|[2-9][0-9])\.'; then
  qemu_ok=1
fi

if [ -n "$need" ] || [ -n "$signer" ] || [ -z "$qemu_ok" ]; then
  export DEBIAN_FRONTEND=noninteractive
  sudo_if_needed apt-get update -qq
  if [ -n "$need" ]; then
    # shellcheck disable=SC2086
    sudo_if_needed apt-get install -y -qq --no-install-recommends $need
  fi
  if [ -n "$signer" ]; then
    sudo_if_needed apt-get install -y -qq --no-install-recommends -t bookworm-backports osslsigncode
  fi
  if [ -z "$qemu_ok" ]; then
    sudo_if_needed apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user-static
  fi
fi
