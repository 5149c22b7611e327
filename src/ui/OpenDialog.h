#pragma once
#include <windows.h>

#include <string>

// The Browse dialog: one existing .exe file. It starts from the file chosen last time. It is the
// item dialog, which takes paths of any length (the older file dialog breaks on a typed path of
// more than 260 characters).
class TOpenDialog {
public:
    // True when the user chose a file, now in FileName; false when cancelled. Raises when the
    // dialog cannot be shown.
    bool Execute(HWND owner);

    std::string FileName = "client.exe";
};
