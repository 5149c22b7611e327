#pragma once
#include <windows.h>

#include <string>

// The Browse dialog: one existing .exe file. It starts from the file chosen last time.
class TOpenDialog {
public:
    // True when the user chose a file, now in FileName; false when cancelled.
    bool Execute(HWND owner);

    std::string FileName = "client.exe";
};
