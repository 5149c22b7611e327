#pragma once
#include <windows.h>

#include "Form1Art.h"
#include "SpinEdit.h"
#include "StartupFill.h"
#include "win32/Win32Handle.h"

// The launcher's window as the design draws it: its frame (class, caption, style, size) and its
// controls' look at a DPI (their places, their font, the picture and the icons).

// Registers the window's class, "TForm1", with `windowProc`. Raises std::system_error.
void RegisterForm1Class(HINSTANCE instance, WNDPROC windowProc);

// Makes the window, hidden, at its place and at its size for the system's DPI; `form` reaches the
// window procedure with WM_NCCREATE.
HWND CreateForm1Window(HINSTANCE instance, void* form);

// Gives the window its size for `dpi`, where it was made at another.
void SizeForm1ForDpi(HWND window, int dpi);

// The controls' font, the picture and the icons at the window's DPI, for as long as the window lives.
class TForm1Look {
public:
    // Makes each control at its place at `dpi`, each field with its text from `fill`; the spin
    // field is the window's own.
    void CreateControls(HWND window, TSpinEdit& spinEdit, int dpi, const StartupFill& fill);
    // The font, the place of every control and the art at `dpi`: the font first, since labels grow
    // to their text. Nothing is redrawn: the window is either not shown yet or redrawn whole after.
    void LayOut(HWND window, TSpinEdit& spinEdit, int dpi);

private:
    UniqueHandle<HFONT, DeleteObject> font_;
    TForm1Art art_;
};
