#!/bin/sh
# Pads the demo client with zeros past its last patch site. The sites must land in the padding,
# never in the program itself, so a linked program that already reaches them fails the build.
set -eu
exe=$1
first_site=205316
padded_size=262144
size=$(stat -c %s "$exe")
if [ "$size" -ge "$first_site" ]; then
  echo "pad-client: $exe is $size bytes; it must stay below $first_site to keep its code clear of the patch sites" >&2
  exit 1
fi
truncate -s "$padded_size" "$exe"
