# Sourced: the Wine that each Windows build runs under, said once for every script that runs one.
# x86_64 runs under 64-bit Wine, i686 under 32-bit Wine (natively, or its loader through QEMU:
# i686-way.sh); a build's prefixes are made by its own Wine, of its own kind.

wine_loader() {  # BUILD
  if [ "$1" = x86_64 ]; then echo /usr/lib/wine/wine64; else echo /usr/lib/wine/wine; fi
}

wine_arch() {  # BUILD: the WINEARCH of its prefixes
  if [ "$1" = x86_64 ]; then echo win64; else echo win32; fi
}
