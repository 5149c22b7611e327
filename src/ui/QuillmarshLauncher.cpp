// Program entry: the application shows one window and ends when it closes.
#include <windows.h>
#include <commctrl.h>

#include "MessageBoxes.h"
#include "Unit1.h"
#include "win32/SystemLibrary.h"

namespace {

int RunMessageLoop(HWND form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager's keys: Tab and Shift+Tab move through the controls.
        if (IsDialogMessageW(form, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    RestrictDllSearchToSystemFolder();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    int exitCode = 1;
    ReportingErrors(nullptr, [&] {
        TForm1 Form1(instance);
        Form1.Show(showCommand);
        exitCode = RunMessageLoop(Form1.Handle());
    });
    return exitCode;
}
