#pragma once
#include <windows.h>

// Per-monitor DPI on Windows 10 and later, the system DPI before. The newer functions are looked
// up at run time so that the launcher still starts on Windows 7.

// The DPI the window is shown at.
int WindowDpi(HWND window);
// The system's DPI, which a window is shown at unless its monitor has another.
int SystemDpi();

// The outer size of a window whose client area is `clientWidth` x `clientHeight` at `dpi`.
SIZE WindowSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi);
