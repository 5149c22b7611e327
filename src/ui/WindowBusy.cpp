#include "WindowBusy.h"

bool TWindowBusy::OnSetCursor() const {
    if (!busy_) return false;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return true;
}

void TWindowBusy::OnActivate(bool active) {
    HWND focus = GetFocus();
    if (!active && IsChild(window_, focus)) focus_ = focus;
}

void TWindowBusy::OnSetFocus() {
    SetFocus(focus_ && IsChild(window_, focus_) ? focus_ : GetNextDlgTabItem(window_, nullptr, FALSE));
}

TWindowBusy::Scope::Scope(TWindowBusy& busy) : busy_(busy), cursor_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {
    busy_.busy_ = true;
    // A disabled window loses the focus: it goes back to the same control when a message closes.
    if (HWND focus = GetFocus(); IsChild(busy_.window_, focus)) busy_.focus_ = focus;
    EnableWindow(busy_.window_, FALSE);
}

TWindowBusy::Scope::~Scope() {
    EnableWindow(busy_.window_, TRUE);
    busy_.busy_ = false;
    SetCursor(cursor_);
}
