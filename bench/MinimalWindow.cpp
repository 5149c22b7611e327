// Opens one window, shows it and runs the message loop until it is closed: the least a Win32
// program does before a user sees it.
#include <windows.h>

#include "FloorWindow.h"
#include "MinimalWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    if (!RegisterFloorWindowClass(instance, kMinimalWindowClass)) return 1;
    HWND window = CreateWindowExA(0, kMinimalWindowClass, kMinimalWindowCaption,
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    return RunFloorMessageLoop(nullptr);
}
