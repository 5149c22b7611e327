#!/usr/bin/env bash
# Builds both exes from this checkout and writes the release a player downloads:
#
#   scripts/package.sh [OUT_DIR]     (default: dist/ in the checkout)
#
# OUT_DIR/QuillmarshLauncher-<version>-windows.zip holds, in the folder QuillmarshLauncher-<version>/,
# the two exes, README.txt for players, LICENSE.txt and SHA256SUMS; OUT_DIR/SHA256SUMS holds the
# sum of the zip and of every file in it, by the paths unzipping gives. The same source gives the
# same bytes in any folder at any time: every date in the zip is the last commit's time (or
# SOURCE_DATE_EPOCH when set), the files go in in a fixed order, with fixed permissions and no owner.
#
# With QUILLMARSH_SIGN_CERT and QUILLMARSH_SIGN_KEY naming a code-signing certificate and its
# private key (PEM or DER files), both exes are signed with Authenticode (osslsigncode), the
# key's password read from the file QUILLMARSH_SIGN_PASSWORD_FILE and the signature timestamped
# by the RFC 3161 server at QUILLMARSH_SIGN_TIMESTAMP when those are set. Without them the
# release is unsigned.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/paths.sh"
dist=$(mkdir -p "${1:-$root/dist}" && cd "${1:-$root/dist}" && pwd)

version=$(sed -n 's/^project(QuillmarshLauncher VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "no project version in $root/CMakeLists.txt" >&2; exit 1; }
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
if git -C "$root" rev-parse 2>/dev/null && [ -n "$(git -C "$root" status --porcelain)" ]; then
  echo "note: the checkout has local changes, so this release is not the last commit's" >&2
fi
cert=${QUILLMARSH_SIGN_CERT:-} key=${QUILLMARSH_SIGN_KEY:-}
if [ -n "$cert$key" ] && { [ ! -r "$cert" ] || [ ! -r "$key" ]; }; then
  echo "signing needs both QUILLMARSH_SIGN_CERT and QUILLMARSH_SIGN_KEY naming readable files" >&2
  exit 1
fi

bash "$root/scripts/install.sh"
bash "$root/scripts/build.sh" --target QuillmarshLauncher x86_64 i686

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
name=QuillmarshLauncher-$version
folder=$stage/$name
mkdir "$folder"

# The exes, named by the Windows they are for.
for build in x86_64:64 i686:32; do
  exe=$folder/QuillmarshLauncher-${build#*:}-bit.exe
  unsigned=$(build_dir "${build%:*}")/bin/QuillmarshLauncher.exe
  if [ -n "$cert" ]; then
    echo "== signing $(basename "$exe")"
    osslsigncode sign -certs "$cert" -key "$key" \
      ${QUILLMARSH_SIGN_PASSWORD_FILE:+-readpass "$QUILLMARSH_SIGN_PASSWORD_FILE"} \
      ${QUILLMARSH_SIGN_TIMESTAMP:+-ts "$QUILLMARSH_SIGN_TIMESTAMP"} \
      -h sha256 -n "Vorthane: Quillmarsh Launcher" -in "$unsigned" -out "$exe" >/dev/null
  else
    cp "$unsigned" "$exe"
  fi
done
# Texts for Windows' Notepad: CRLF line ends.
sed "s/@VERSION@/$version/; s/\$/\r/" "$root/docs/player-readme.txt" >"$folder/README.txt"
sed 's/$/\r/' "$root/LICENSE" >"$folder/LICENSE.txt"
files=(QuillmarshLauncher-64-bit.exe QuillmarshLauncher-32-bit.exe README.txt LICENSE.txt)
(cd "$folder" && sha256sum "${files[@]}" >SHA256SUMS)
files+=(SHA256SUMS)

# The zip: fixed order, dates and permissions, no extra fields (owner, exact times).
chmod 644 "$folder"/*
touch -d "@$SOURCE_DATE_EPOCH" "$folder"/*
zip=$name-windows.zip
rm -f "$dist"/QuillmarshLauncher-*-windows.zip "$dist/SHA256SUMS"
(cd "$stage" && TZ=UTC zip -q -X -D -9 "$dist/$zip" "${files[@]/#/$name/}")
(cd "$dist" && sha256sum "$zip" && cd "$stage" && sha256sum "${files[@]/#/$name/}") >"$dist/SHA256SUMS"

echo "== release $version in $dist"
(cd "$folder" && stat -c '%n: %s bytes' QuillmarshLauncher-*.exe)
cat "$dist/SHA256SUMS"
