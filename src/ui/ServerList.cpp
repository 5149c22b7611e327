/*
 * Keeps the combo box's rows and servers_ in step, so that a row's index finds its server. Needed
 * fills the list once, Refresh refills it after a save, and both go through Fill, which also sets
 * the drop-down width. Delete reaches RemoveSelected through the hook on the edit, and removed
 * servers gather in removed_ until Refresh clears them.
 */
#include "ServerList.h"

#include <algorithm>
#include <utility>

#include "Controls.h"
#include "MessageBoxes.h"
#include "TextMeasure.h"
#include "win32/DeviceContext.h"
#include "win32/Text.h"
#include "win32/WindowHooks.h"

void TServerList::Attach(HWND combo, std::function<std::vector<RememberedServer>()> read) {
    combo_ = combo;
    read_ = std::move(read);
    // The keys reach the combo box's edit, which has the focus while the list is open.
    SetWindowHook(ComboEdit(combo_), EditHook, this);
}

void TServerList::Needed() {
    // If the read throws, filled_ stays false and the next focus or drop-down tries again.
    if (!filled_) Fill(read_());
}

void TServerList::Refresh(std::vector<RememberedServer> servers) {
    const std::string text = ControlText(combo_);  // the field keeps what it shows
    // The new list already has these removals applied.
    removed_.clear();
    Fill(std::move(servers));
    SetControlText(combo_, text);
}

void TServerList::Fill(std::vector<RememberedServer> servers) {
    SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    servers_ = std::move(servers);
    for (const RememberedServer& server : servers_) {
        SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(RememberedServerText(server)).c_str()));
    }
    filled_ = true;
    FitWidth();
}

void TServerList::FitWidth() {
    // Nothing to measure yet; Fill calls this again once there is.
    if (!filled_) return;
    // The list's item text stands inside its border with a margin each side, the edge's width.
    LONG widest = 0;
    {
        const WindowDc dc(combo_);
        const SelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(combo_, WM_GETFONT, 0, 0)));
        for (const RememberedServer& server : servers_) {
            widest = std::max(widest, TextExtent(dc.get(), RememberedServerText(server)).cx);
        }
    }
    const int frame = 2 * (GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXEDGE));
    RECT field{};
    GetWindowRect(combo_, &field);
    // Never narrower than the field: with a frame of 6, a widest text of 180 gives 186 over a
    // field of 150, but 200 over one of 200.
    SendMessageW(combo_, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::max<LONG>(widest + frame, field.right - field.left)), 0);
}

std::optional<RememberedServer> TServerList::Selected() const {
    const LRESULT index = SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR, which is -1, when no row is selected.
    if (index < 0 || static_cast<size_t>(index) >= servers_.size()) return std::nullopt;
    return servers_[static_cast<size_t>(index)];
}

bool TServerList::RemoveSelected() {
    const LRESULT index = SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    if (index < 0 || static_cast<size_t>(index) >= servers_.size()) return false;
    const std::string text = ControlText(combo_);  // the field keeps what it shows
    removed_.push_back(servers_[static_cast<size_t>(index)]);
    // The server and its row go together, or later indexes would name the wrong server.
    servers_.erase(servers_.begin() + index);
    SendMessageW(combo_, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    if (servers_.empty()) SendMessageW(combo_, CB_SHOWDROPDOWN, FALSE, 0);
    SetControlText(combo_, text);
    return true;
}

LRESULT TServerList::EditHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* self) {
    auto* list = static_cast<TServerList*>(self);
    // With the list closed, Delete goes on to edit the field's text.
    if (message == WM_KEYDOWN && wParam == VK_DELETE && SendMessageW(list->combo_, CB_GETDROPPEDSTATE, 0, 0)) {
        bool removed = false;
        ReportingErrors(GetParent(list->combo_), [&] { removed = list->RemoveSelected(); });
        // Only a removal swallows the key; with no row selected, or after a reported error, the
        // edit still gets it.
        if (removed) return 0;
    }
    return CallNextWindowHook(edit, message, wParam, lParam);
}
