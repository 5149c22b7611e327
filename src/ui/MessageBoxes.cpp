#include "MessageBoxes.h"

#include "AppTitle.h"
#include "ErrorReportText.h"

void ShowMessage(HWND owner, const std::string& text) {
    // A message box is centred on the screen, not on its owner.
    MessageBoxA(owner, text.c_str(), kApplicationTitle, MB_OK);
}

void ShowErrorReport(HWND owner, const std::string& errorText) {
    MessageBoxA(owner, ErrorReportText(errorText).c_str(), kApplicationTitle, MB_OK | MB_ICONERROR);
}
