#include "ServerList.h"

#include <utility>

#include "Controls.h"
#include "MessageBoxes.h"
#include "win32/Text.h"
#include "win32/WindowHooks.h"

void TServerList::Attach(HWND combo, std::vector<RememberedServer> servers) {
    combo_ = combo;
    Fill(std::move(servers));
    // The keys reach the combo box's edit, which has the focus while the list is open.
    SetWindowHook(ComboEdit(combo_), EditHook, this);
}

void TServerList::Refresh(std::vector<RememberedServer> servers) {
    const std::string text = ControlText(combo_);  // the field keeps what it shows
    SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    removed_.clear();
    Fill(std::move(servers));
    SetControlText(combo_, text);
}

void TServerList::Fill(std::vector<RememberedServer> servers) {
    servers_ = std::move(servers);
    for (const RememberedServer& server : servers_) {
        SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(RememberedServerText(server)).c_str()));
    }
}

std::optional<RememberedServer> TServerList::Selected() const {
    const LRESULT index = SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<size_t>(index) >= servers_.size()) return std::nullopt;
    return servers_[static_cast<size_t>(index)];
}

bool TServerList::RemoveSelected() {
    const LRESULT index = SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<size_t>(index) >= servers_.size()) return false;
    const std::string text = ControlText(combo_);  // the field keeps what it shows
    removed_.push_back(servers_[static_cast<size_t>(index)]);
    servers_.erase(servers_.begin() + index);
    SendMessageW(combo_, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    if (servers_.empty()) SendMessageW(combo_, CB_SHOWDROPDOWN, FALSE, 0);
    SetControlText(combo_, text);
    return true;
}

LRESULT TServerList::EditHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* self) {
    auto* list = static_cast<TServerList*>(self);
    if (message == WM_KEYDOWN && wParam == VK_DELETE && SendMessageW(list->combo_, CB_GETDROPPEDSTATE, 0, 0)) {
        bool removed = false;
        ReportingErrors(GetParent(list->combo_), [&] { removed = list->RemoveSelected(); });
        if (removed) return 0;
    }
    return CallNextWindowHook(edit, message, wParam, lParam);
}
