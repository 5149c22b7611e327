/*
 * Polls the launcher's window until its fields hold what LauncherCopy::Configure wrote, raising an
 * exception if they do not in time.
 */
#include "LauncherWindow.h"

#include "Child.h"
#include "LauncherCopy.h"
#include "ui/AppTitle.h"
#include "win32/Text.h"
#include "ui/ControlIds.h"
#include "support/WindowDriver.h"

namespace {

constexpr const char* kLauncherWindowClass = "TForm1";

bool Filled(HWND window, const std::string& clientPath) {
    // Both ID fields must read 4321, and the path must match exactly, so pass the same string as
    // to Configure.
    const std::string id = std::to_string(LauncherCopy::kPlayerId);
    return Text(GetDlgItem(window, IDC_LABELEDEDIT4)) == id && Text(GetDlgItem(window, IDC_SPINEDIT1)) == id &&
           Text(GetDlgItem(window, IDC_LABELEDEDIT1)) == clientPath;
}

}  // namespace

HWND WaitForFilledLauncher(const Child& launcher, const std::string& clientPath) {
    HWND window = nullptr;
    PollUntil(
        [&] {
            // Looked up afresh on each poll, since the window may not exist yet.
            window = ShownWindow(launcher.id(), kLauncherWindowClass, Narrow(kApplicationTitle).c_str());
            return window && Filled(window, clientPath);
        },
        "the launcher's window, shown and filled");
    return window;
}
