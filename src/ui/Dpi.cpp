/*
 * Each function uses the newer user32 call when the lookup finds it and otherwise answers for the
 * whole system.
 */
#include "Dpi.h"

#include "win32/DeviceContext.h"
#include "win32/SystemLibrary.h"

int WindowDpi(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    if (auto getDpiForWindow = SystemProc<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow")) {
        return static_cast<int>(getDpiForWindow(window));
    }
    return SystemDpi();
}

int SystemDpi() { return GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSY); }

SIZE WindowSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi) {
    RECT rect{0, 0, clientWidth, clientHeight};
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    if (auto adjustForDpi = SystemProc<AdjustForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi")) {
        adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        // This older call takes no DPI, so `dpi` has no effect on the frame here.
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    }
    // The frame pushes `left` and `top` below zero, so the outer size is the distance between the
    // edges.
    return {rect.right - rect.left, rect.bottom - rect.top};
}
