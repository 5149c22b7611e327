#pragma once
#include <windows.h>

#include "win32/Win32Handle.h"

// The window's picture and icons at the window's DPI. The picture, drawn at twice the design's
// size (src/ui/art/make-art.sh), is scaled smoothly to its control's size; the icons are of the
// sizes Windows shows them at that DPI: the class's own at the system's DPI, and others loaded
// only for a monitor of another DPI.
class TForm1Art {
public:
    // Shows in `image` its picture, of its size, and gives `form` its icons, for `dpi`.
    void Show(HWND form, HWND image, int dpi);

private:
    UniqueHandle<HBITMAP, DeleteObject> picture_;
    UniqueHandle<HICON, DestroyIcon> smallIcon_;
    UniqueHandle<HICON, DestroyIcon> bigIcon_;
};
