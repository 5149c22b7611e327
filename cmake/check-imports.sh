#!/bin/sh
# Fails unless each exe imports Windows system DLLs only, all present on Windows 7: the
# run-time libraries must be linked in, and newer APIs (per-monitor DPI and the like, in
# shcore.dll or newer user32 exports) reached through GetProcAddress, never imported.
# Usage: check-imports.sh OBJDUMP EXE...
set -eu
objdump=$1
shift
allowed='^(kernel32|user32|gdi32|comdlg32|comctl32|advapi32|shell32|ws2_32|msvcrt|ole32)\.dll$'
newer='^(GetDpiForWindow|GetDpiForSystem|SetThreadDpiAwarenessContext|SetProcessDpiAwarenessContext|AdjustWindowRectExForDpi|SystemParametersInfoForDpi|GetSystemMetricsForDpi|EnableNonClientDpiScaling)$'
status=0
for exe in "$@"; do
  dlls=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  for dll in $dlls; do
    if ! echo "$dll" | grep -Eq "$allowed"; then
      echo "$exe imports $dll, which is not a Windows 7 system DLL" >&2
      status=1
    fi
  done
  for name in $("$objdump" -p "$exe" | awk '/DLL Name:/ {in_dll=1} in_dll && NF == 3 && $1 ~ /^[0-9a-f]+$/ {print $3}'); do
    if echo "$name" | grep -Eq "$newer"; then
      echo "$exe imports $name, which Windows 7 lacks" >&2
      status=1
    fi
  done
  echo "$exe: $(echo $dlls)"
done
exit $status
