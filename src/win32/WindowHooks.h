#pragma once
#include <windows.h>

// Procedures set before a window's own, as SetWindowSubclass sets them, but found through the
// window's user data instead of a window property: SetWindowSubclass looks its procedures up in a
// property for every message, which under Wine is a round trip to its server, hundreds of them
// while a window is made and painted. For windows whose user data is free, as the system's own
// controls (edits) leave it. The hooks go with the window.

// Runs for each message to the window before the procedures set before it; `context` is the
// hook's own. It passes a message on with CallNextWindowHook, or answers it itself.
using WindowHookProc = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam, void* context);

// Sets `hook` before the window's procedure and any hook set earlier.
void SetWindowHook(HWND window, WindowHookProc hook, void* context);

// From within a hook: the message passed on to the hooks set before it and the window's own procedure.
LRESULT CallNextWindowHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
