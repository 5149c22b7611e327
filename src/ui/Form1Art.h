#pragma once
#include <windows.h>

#include "win32/Win32Handle.h"

// The window's picture and icons at the window's DPI. The picture is the art drawn for that DPI
// where there is some (src/ui/art/make-art.sh), else art drawn larger, scaled down smoothly; the
// icons are of the sizes Windows shows them at that DPI.
class TForm1Art {
public:
    // Shows in `image` its picture, of its size, and gives `form` its icons, for `dpi`.
    void Show(HWND form, HWND image, int dpi);

private:
    UniqueHandle<HBITMAP, DeleteObject> picture_;
    UniqueHandle<HICON, DestroyIcon> smallIcon_;
    UniqueHandle<HICON, DestroyIcon> bigIcon_;
};
