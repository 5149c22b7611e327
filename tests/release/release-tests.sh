#!/usr/bin/env bash
# The release a player downloads, made by scripts/package.sh:
#   - what the zip holds: both exes (at most 400 KB, Windows 7 system DLLs only, the project
#     version in their version resource), the read-me, the licence and sums that check;
#   - a second build from a copy of the checkout in another folder, later, under another time
#     zone and umask, gives the same zip to the byte;
#   - signed with a throwaway certificate and timestamped by a throwaway server, both exes carry
#     a valid Authenticode signature by that certificate, and removing it gives back the
#     unsigned exes.
# Builds and checks; runs no exe. About two to four minutes on top of an existing build, most of
# it the second build. Called by scripts/test.sh.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tests/release
. "$root/scripts/paths.sh"

work=$(mktemp -d)
tsa_pid=
cleanup() {
  [ -z "$tsa_pid" ] || kill "$tsa_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

passed=0 failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
    passed=$((passed + 1))
  else
    echo "FAILED: $what"
    failed=$((failed + 1))
  fi
}
finish() {
  echo "release: $passed passed, $failed failed"
  exit $((failed > 0))
}
# Runs a command without the signing settings, whatever the caller's environment holds.
package() {
  env -u QUILLMARSH_SIGN_CERT -u QUILLMARSH_SIGN_KEY -u QUILLMARSH_SIGN_PASSWORD_FILE \
    -u QUILLMARSH_SIGN_TIMESTAMP "$@"
}

version=$(grep -oP '^project\(QuillmarshLauncher VERSION \K[0-9]+\.[0-9]+\.[0-9]+' "$root/CMakeLists.txt")
name=QuillmarshLauncher-$version
zip=$name-windows.zip
epoch=$(git -C "$root" log -1 --format=%ct)

echo "== release: packaging from $root"
first=$work/first
check "scripts/package.sh writes the release" package bash "$root/scripts/package.sh" "$first"
[ -f "$first/$zip" ] || finish

# What the zip holds.
sums_check() { (cd "$1" && sha256sum --quiet -c SHA256SUMS); }
dated() {  # ZIP EPOCH: every entry carries the time, rounded up to DOS time's two seconds
  test "$(unzip -Z -T "$1" | awk '/^-/ {print $7}' | sort -u)" = "$(TZ=UTC date -d "@$(( ($2 + 1) / 2 * 2 ))" +%Y%m%d.%H%M%S)"
}
windows_text() { ! grep -qv $'\r$' "$1"; }
same_text() { tr -d '\r' <"$1" | cmp -s - "$2"; }
version_resource_holds() {  # ARCH EXE VERSION
  local rc
  rc=$("$1-w64-mingw32-windres" -i "$2" -O rc) &&
    grep -q "^ FILEVERSION ${3//./, }, 0\$" <<<"$rc" &&
    grep -q "VALUE \"ProductVersion\", \"$3\"" <<<"$rc"
}

expected=$(printf "$name/%s\n" QuillmarshLauncher-64-bit.exe QuillmarshLauncher-32-bit.exe README.txt LICENSE.txt SHA256SUMS)
check "the zip holds both exes, the read-me, the licence and SHA256SUMS in $name/" \
  test "$(unzip -Z1 "$first/$zip")" = "$expected"
unzip -q "$first/$zip" -d "$first"
check "SHA256SUMS beside the zip checks the zip and every unzipped file" sums_check "$first"
check "SHA256SUMS in the zip checks every file beside it" sums_check "$first/$name"
check "every file in the zip is dated the last commit's time" dated "$first/$zip" "$epoch"
check "the read-me names its version" grep -q "^Quillmarsh Launcher $version" "$first/$name/README.txt"
check "the read-me and licence have Windows line ends" windows_text "$first/$name/README.txt" "$first/$name/LICENSE.txt"
check "the licence is the checkout's MIT licence" same_text "$first/$name/LICENSE.txt" "$root/LICENSE"
check "the checkout's licence is the MIT licence" grep -q '^MIT License$' "$root/LICENSE"

for exe in x86_64:64 i686:32; do
  arch=${exe%:*} bits=${exe#*:}
  shipped=$first/$name/QuillmarshLauncher-$bits-bit.exe
  size=$(stat -c %s "$shipped")
  check "the $bits-bit exe is at most 400 KB ($size bytes)" test "$size" -le $((400 * 1024))
  check "the $bits-bit exe imports Windows 7 system DLLs only" \
    sh "$root/cmake/check-imports.sh" "$arch-w64-mingw32-objdump" "$shipped"
  check "the $bits-bit exe is the $arch build's exe, which the Wine tests run" \
    cmp "$shipped" "$(build_dir "$arch")/bin/QuillmarshLauncher.exe"
  check "the $bits-bit exe's version resource holds $version" version_resource_holds "$arch" "$shipped" "$version"
done

# The same release built from another folder, later, elsewhere in time and with another umask.
echo "== release: building again from a copy in another folder"
copy=$work/elsewhere/another-copy-of-the-launcher
mkdir -p "$copy"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && tar --null --ignore-failed-read -T - -cf -) | tar -C "$copy" -xf -
started=$(date +%s)
package_elsewhere() {
  (umask 077 && package TZ=Pacific/Kiritimati QUILLMARSH_BUILD="$work/elsewhere/build" SOURCE_DATE_EPOCH="$epoch" \
    bash "$copy/scripts/package.sh" "$work/second")
}
check "scripts/package.sh writes the release from the copy" package_elsewhere
echo "   (second build and package: $(($(date +%s) - started)) s)"
check "the release built elsewhere is the same zip, byte for byte" cmp "$first/$zip" "$work/second/$zip"
check "the release built elsewhere has the same SHA256SUMS" diff "$first/SHA256SUMS" "$work/second/SHA256SUMS"

# Signing, with a throwaway certificate whose key has a password, and a throwaway timestamp server.
echo "== release: signing with a throwaway certificate"
keys=$work/keys
mkdir "$keys"
printf 'throwaway password' >"$keys/password"
throwaway_certificate() {  # NAME CN USAGE [openssl req options]
  openssl req -x509 -newkey rsa:2048 -days 2 -subj "/CN=$2" -addext "extendedKeyUsage=$3" \
    -keyout "$keys/$1-key.pem" -out "$keys/$1.pem" "${@:4}" 2>/dev/null
}
throwaway_certificate signer "Quillmarsh throwaway signer" codeSigning -passout "file:$keys/password"
throwaway_certificate other "Quillmarsh other signer" codeSigning -nodes
throwaway_certificate tsa "Quillmarsh throwaway timestamps" critical,timeStamping -nodes
echo 01 >"$keys/serial"
cat >"$keys/tsa.cnf" <<EOF
[ tsa ]
default_tsa = throwaway
[ throwaway ]
serial = $keys/serial
signer_cert = $keys/tsa.pem
signer_key = $keys/tsa-key.pem
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256
ess_cert_id_alg = sha256
EOF
python3 "$here/timestamp-server.py" "$keys/tsa.cnf" "$keys/port" &
tsa_pid=$!
for _ in $(seq 1 100); do [ -f "$keys/port" ] && break; sleep 0.1; done
signed=$work/signed
check "scripts/package.sh signs and timestamps the release" \
  env QUILLMARSH_SIGN_CERT="$keys/signer.pem" QUILLMARSH_SIGN_KEY="$keys/signer-key.pem" \
  QUILLMARSH_SIGN_PASSWORD_FILE="$keys/password" QUILLMARSH_SIGN_TIMESTAMP="http://127.0.0.1:$(cat "$keys/port" 2>/dev/null)/" \
  no_proxy=127.0.0.1 NO_PROXY=127.0.0.1 bash "$root/scripts/package.sh" "$signed"
[ -f "$signed/$zip" ] || finish
unzip -q "$signed/$zip" -d "$signed"
check "SHA256SUMS of the signed release check the signed files" sums_check "$signed"
verification() {  # EXE TRUSTED_CERT: osslsigncode's report, and 0 when signature and timestamp verify
  osslsigncode verify -CAfile "$2" -TSA-CAfile "$keys/tsa.pem" -in "$1" 2>&1
}
verifies() { verification "$@" >/dev/null; }
refuses() { ! verifies "$@"; }
names_signers() {
  local report
  report=$(verification "$1" "$keys/signer.pem") &&
    grep -q 'Subject: /CN=Quillmarsh throwaway signer' <<<"$report" &&
    grep -q 'CN=Quillmarsh throwaway timestamps' <<<"$report"
}
for bits in 64 32; do
  exe=QuillmarshLauncher-$bits-bit.exe
  check "the signed $bits-bit exe verifies against the throwaway certificate" \
    verifies "$signed/$name/$exe" "$keys/signer.pem"
  check "the signed $bits-bit exe names the throwaway signer and timestamp server" names_signers "$signed/$name/$exe"
  check "the signed $bits-bit exe does not verify against another certificate" \
    refuses "$signed/$name/$exe" "$keys/other.pem"
  osslsigncode remove-signature -in "$signed/$name/$exe" -out "$work/unsigned-$exe" >/dev/null
  check "removing the $bits-bit exe's signature gives back the unsigned exe" \
    cmp "$work/unsigned-$exe" "$first/$name/$exe"
done
finish
