#include "AddressFieldPaste.h"

#include <optional>
#include <string>

#include "AddressFields.h"
#include "ControlIds.h"
#include "MessageBoxes.h"
#include "rules/AddressPaste.h"
#include "win32/Text.h"
#include "win32/WindowHooks.h"

namespace {

// The clipboard, open for the length of one read.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    // The text on the clipboard; empty when there is none or the clipboard could not be opened.
    std::string Text() const {
        if (!open_) return {};
        HANDLE data = GetClipboardData(CF_UNICODETEXT);
        const auto* wide = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
        if (!wide) return {};
        std::string text = Narrow(wide);
        GlobalUnlock(data);
        return text;
    }

private:
    bool open_;
};

// True when the clipboard held an address and the four fields now show it.
bool PasteAddress(HWND form) {
    const std::optional<ServerAddress> address = AddressFromPaste(OpenedClipboard(form).Text());
    if (address) ShowAddressInFields(form, *address);
    return address.has_value();
}

LRESULT AddressFieldHook(HWND field, UINT message, WPARAM wParam, LPARAM lParam, void*) {
    if (message == WM_PASTE) {
        bool pasted = false;
        ReportingErrors(GetParent(field), [&] { pasted = PasteAddress(GetParent(field)); });
        if (pasted) return 0;
    }
    return CallNextWindowHook(field, message, wParam, lParam);
}

}  // namespace

void EnableAddressPaste(HWND form) {
    for (int id : kAddressFields) SetWindowHook(GetDlgItem(form, id), AddressFieldHook, nullptr);
}
