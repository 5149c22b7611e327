#include "MessageBoxes.h"

#include "AppTitle.h"
#include "win32/Text.h"
#include "rules/ErrorReportText.h"

void ShowMessage(HWND owner, const std::string& text) {
    // A message box is centred on the screen, not on its owner.
    MessageBoxW(owner, Widen(text).c_str(), kApplicationTitle, MB_OK);
}

void ShowErrorReport(HWND owner, const std::string& errorText) {
    MessageBoxW(owner, Widen(ErrorReportText(errorText)).c_str(), kApplicationTitle, MB_OK | MB_ICONERROR);
}
