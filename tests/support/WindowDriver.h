#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "Poll.h"

// Drives another program's windows as a user would: reads what they show, types into them and
// clicks them. Every call goes through the window's own message queue, so the program under test
// handles it exactly as it handles the user's input.


// The visible top-level windows of a process, topmost first.
std::vector<HWND> TopLevelWindows(DWORD processId);
std::string ClassName(HWND window);
std::vector<HWND> Children(HWND parent);

std::string Text(HWND window);
void SetText(HWND window, const std::string& text);  // as a paste would: no key filter sees it

// Posts the characters one by one as typed keys (WM_CHAR), in order.
void Type(HWND window, const std::string& text);
// Posts a key press and release of a virtual key, which the program's message loop translates.
void PressKey(HWND window, UINT virtualKey);
// Waits until the thread that owns the edit `edit` has handled every message posted to its
// windows before this call: posts it a change of its left margin, which nothing else makes, waits
// until that shows and undoes it. Twice: a posted key press becomes its character only when the
// loop translates it, so that character queues behind a marker posted with the press, but before
// the second one.
void Settle(HWND edit);
// Posts a left click at a point of the window's client area (its centre by default).
void ClickAt(HWND window, POINT point);
void ClickInto(HWND window);
// Posts a button click; the program runs the handler from its own loop, so this never blocks on
// a modal box that the click opens.
void Click(HWND button);

// Puts text on the clipboard, for a paste (WM_PASTE) to take.
void PutOnClipboard(const std::string& text);

LONG_PTR Style(HWND window);
bool HasStyle(HWND window, LONG_PTR bits);
// The window's rectangle in the client coordinates of `parent`.
RECT RectIn(HWND window, HWND parent);
SIZE ClientSize(HWND window);
// The window that has the keyboard focus in the thread that owns `window`.
HWND FocusedWindow(HWND window);
