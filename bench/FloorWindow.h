#pragma once
#include <windows.h>

// What the start-up floors share: a window class whose window ends the program when it goes,
// and the message loop.

inline LRESULT CALLBACK QuitWhenDestroyed(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// With `iconId`, the window carries that icon resource in its frame, as the launcher's does;
// `procedure` handles the window's messages, ending with QuitWhenDestroyed.
inline bool RegisterFloorWindowClass(HINSTANCE instance, const char* className, int iconId = 0,
                                     WNDPROC procedure = QuitWhenDestroyed) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    if (iconId) {
        windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(iconId));
        windowClass.hIconSm = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(iconId), IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    }
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    return RegisterClassExA(&windowClass) != 0;
}

// Runs until the window closes; with `dialog`, the dialog manager's keys move through its controls.
inline int RunFloorMessageLoop(HWND dialog) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (dialog && IsDialogMessageA(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
