#include "Form1Art.h"

#include <utility>

#include "Dpi.h"
#include "ResourceIds.h"
#include "win32/DeviceContext.h"
#include "win32/SystemLibrary.h"

namespace {

using BitmapHandle = UniqueHandle<HBITMAP, DeleteObject>;
using IconHandle = UniqueHandle<HICON, DestroyIcon>;
using MemoryDc = UniqueHandle<HDC, DeleteDC>;

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

// HALFTONE averages the pixels each new pixel covers, where the static control's own stretching
// repeats and drops whole pixels.
BitmapHandle ScaledSmoothly(HBITMAP art, SIZE size) {
    WindowDc screen(nullptr);
    BitmapHandle scaled(CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    MemoryDc from(CreateCompatibleDC(screen.get()));
    MemoryDc to(CreateCompatibleDC(screen.get()));
    if (!scaled.valid() || !from.valid() || !to.valid()) return scaled;
    SelectedObject fromArt(from.get(), art);
    SelectedObject toScaled(to.get(), scaled.get());
    SetStretchBltMode(to.get(), HALFTONE);
    SetBrushOrgEx(to.get(), 0, 0, nullptr);  // as HALFTONE asks after it is set
    const SIZE artSize = BitmapSize(art);
    StretchBlt(to.get(), 0, 0, size.cx, size.cy, from.get(), 0, 0, artSize.cx, artSize.cy, SRCCOPY);
    return scaled;
}

BitmapHandle PictureOfSize(SIZE size) {
    BitmapHandle art(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_IMAGE1), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    const SIZE artSize = BitmapSize(art.get());
    if (!art.valid() || (artSize.cx == size.cx && artSize.cy == size.cy)) return art;
    return ScaledSmoothly(art.get(), size);
}

// A system metric at `dpi`; before Windows 10 the system's, which is the one DPI windows have there.
int MetricAtDpi(int index, int dpi) {
    using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
    if (auto forDpi = SystemProc<GetSystemMetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi")) {
        return forDpi(index, static_cast<UINT>(dpi));
    }
    return GetSystemMetrics(index);
}

// The application icon at `size` pixels: its image of that size, or a larger one scaled down
// (LoadImage would scale a smaller one up).
IconHandle IconOfSize(int size) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    using LoadIconWithScaleDownFn = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);
    HICON icon = nullptr;
    if (auto scaleDown = SystemProc<LoadIconWithScaleDownFn>(L"comctl32.dll", "LoadIconWithScaleDown");
        scaleDown && SUCCEEDED(scaleDown(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON), size, size, &icon))) {
        return IconHandle(icon);
    }
    return IconHandle(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_APPLICATION_ICON), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

}  // namespace

void TForm1Art::Show(HWND form, HWND image, int dpi) {
    RECT room{};
    GetClientRect(image, &room);
    BitmapHandle picture = PictureOfSize({room.right, room.bottom});
    SendMessageW(image, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
    picture_ = std::move(picture);  // the old picture goes only now that the control no longer shows it

    // The class's icons are those of the system's DPI: only another DPI (a monitor of its own)
    // needs icons of its sizes; a window of the system's DPI loads none.
    IconHandle small, big;
    if (dpi != SystemDpi()) {
        small = IconOfSize(MetricAtDpi(SM_CXSMICON, dpi));
        big = IconOfSize(MetricAtDpi(SM_CXICON, dpi));
    }
    if (!small.valid() && !smallIcon_.valid()) return;  // the class's icons, as before
    SendMessageW(form, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    SendMessageW(form, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
    smallIcon_ = std::move(small);
    bigIcon_ = std::move(big);
}
