#pragma once
#include <windows.h>

#include <optional>
#include <string>

// The modal dialogs a program opens: its message boxes and the common file-open dialog. Both
// are "#32770" windows; a message box has its text in the static with ID 0xFFFF, the file
// dialog has a file-name box.

struct ShownMessage {
    HWND window = nullptr;
    std::string title;
    std::string text;
    bool hasIcon = false;  // a visible icon: the error report has one, a plain message none
};

std::optional<ShownMessage> FindMessageBox(DWORD processId);
// Throws when none appears within the patience deadline.
ShownMessage WaitForMessageBox(DWORD processId);
// Presses OK and waits until the box has gone.
void Dismiss(const ShownMessage& message);

HWND FindFileDialog(DWORD processId);
HWND WaitForFileDialog(DWORD processId);
// The edit in which the user types the file name.
HWND FileNameBox(HWND dialog);
// Types `path` as the file name and presses Open; waits until the dialog has gone.
void ChooseFile(HWND dialog, const std::string& path);
// Presses Cancel; waits until the dialog has gone.
void CancelFileDialog(HWND dialog);
