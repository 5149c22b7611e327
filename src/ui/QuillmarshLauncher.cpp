// Program entry: the application shows one window and ends when it closes; with /restore it puts
// the original server address back into the client named in config.ini, without a window.
#include <windows.h>
#include <commctrl.h>

#include "MessageBoxes.h"
#include "Unit1.h"
#include "win32/SystemLibrary.h"
#include "core/OriginalClient.h"
#include "core/SettingsFile.h"
#include "rules/CommandLine.h"
#include "win32/Text.h"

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

// 0 once the client has its original back; else 1, after the message that says why not.
int RestoreFromCommandLine() {
    int exitCode = 1;
    ReportingErrors(nullptr, [&] {
        const RestoreOutcome outcome = RestoreOriginal(LoadSettings().ClientPath);
        if (outcome.restored) {
            exitCode = 0;
        } else {
            ShowMessage(nullptr, outcome.message);
        }
    });
    return exitCode;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    RestrictDllSearchToSystemFolder();
    if (OptionOf(Narrow(GetCommandLineW())) == LauncherOption::Restore) return RestoreFromCommandLine();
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
