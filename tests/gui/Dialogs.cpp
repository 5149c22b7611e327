/*
 * Finds and drives the message boxes and file dialogs of another process through their window
 * handles. The Find functions look once through the top-level windows of the process, and the
 * WaitFor functions repeat that until a dialog turns up or throw. Dismiss, ChooseFile and
 * CancelFileDialog click a button and return once the dialog has gone.
 */
#include "Dialogs.h"

#include <stdexcept>

#include "support/WindowDriver.h"

namespace {

// The identifier Windows gives the static control that holds a message box's text.
constexpr int kMessageTextId = 0xFFFF;
constexpr int kFileNameComboId = 0x47C;  // cmb13
constexpr int kFileNameEditId = 0x480;   // edt1

bool IsDialog(HWND window) { return ClassName(window) == "#32770"; }

bool ShowsIcon(HWND dialog) {
    for (HWND child : Children(dialog)) {
        if (ClassName(child) != "Static" || !IsWindowVisible(child)) continue;
        // The type is a value in the low style bits, not a flag, so it is masked and compared
        // whole.
        if ((Style(child) & SS_TYPEMASK) == SS_ICON && SendMessageA(child, STM_GETICON, 0, 0) != 0) return true;
    }
    return false;
}

// A dialog that is hidden but not yet destroyed counts as closed too.
void WaitUntilGone(HWND dialog, const char* what) {
    if (!WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }))
        throw std::runtime_error(std::string(what) + " did not close");
}

}  // namespace

std::optional<ShownMessage> FindMessageBox(DWORD processId) {
    for (HWND window : TopLevelWindows(processId)) {
        // A dialog without this control, such as a file dialog, is passed over.
        HWND text = IsDialog(window) ? GetDlgItem(window, kMessageTextId) : nullptr;
        if (text) return ShownMessage{window, Text(window), Text(text), ShowsIcon(window)};
    }
    return std::nullopt;
}

ShownMessage WaitForMessageBox(DWORD processId) {
    std::optional<ShownMessage> message;
    // The condition keeps what it finds, so the box returned is the very one that ended the wait.
    if (!WaitUntil([&] { return (message = FindMessageBox(processId)).has_value(); }))
        throw std::runtime_error("no message box appeared");
    return *message;
}

void Dismiss(const ShownMessage& message) {
    Click(GetDlgItem(message.window, IDOK));
    WaitUntilGone(message.window, "the message box");
}

HWND FindFileDialog(DWORD processId) {
    // The file name box is what tells a file dialog from other windows of the dialog class.
    for (HWND window : TopLevelWindows(processId))
        if (IsDialog(window) && FileNameBox(window)) return window;
    return nullptr;
}

HWND WaitForFileDialog(DWORD processId) {
    HWND dialog = nullptr;
    if (!WaitUntil([&] { return (dialog = FindFileDialog(processId)) != nullptr; }))
        throw std::runtime_error("the file dialog did not open");
    return dialog;
}

HWND FileNameBox(HWND dialog) {
    // The combo box (a ComboBoxEx32 in Wine's explorer-style dialog) holds the edit deeper down.
    if (HWND combo = GetDlgItem(dialog, kFileNameComboId)) {
        for (HWND child : Children(combo))
            if (ClassName(child) == "Edit") return child;
    }
    // Reached when there is no combo box, or none with an edit inside; null here means this is no
    // file dialog.
    return GetDlgItem(dialog, kFileNameEditId);
}

void ChooseFile(HWND dialog, const std::string& path) {
    // The name has to be in the box before OK is pressed, as OK acts on what the box holds.
    SetText(FileNameBox(dialog), path);
    Click(GetDlgItem(dialog, IDOK));
    WaitUntilGone(dialog, "the file dialog");
}

void CancelFileDialog(HWND dialog) {
    Click(GetDlgItem(dialog, IDCANCEL));
    WaitUntilGone(dialog, "the file dialog");
}
