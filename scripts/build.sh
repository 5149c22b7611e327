#!/usr/bin/env bash
# Builds the launcher: the rules' native tests with the host compiler, then the x86_64 and i686
# Windows exes with mingw-w64. Usage: scripts/build.sh [--target NAME]... [native] [x86_64] [i686]
# (default: all builds, every target of each).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/paths.sh"

only=()
while [ "${1:-}" = --target ]; do only+=(--target "$2"); shift 2; done
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(native x86_64 i686)
for target in "${targets[@]}"; do
  dir=$(build_dir "$target")
  if [ "$target" = native ]; then
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
  else
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$target.cmake" >/dev/null
  fi
  echo "== building $target in $dir"
  cmake --build "$dir" -j"$(nproc)" "${only[@]}"
done
