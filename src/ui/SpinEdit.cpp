#include "SpinEdit.h"

#include <commctrl.h>

#include <string>

#include "Controls.h"
#include "MessageBoxes.h"
#include "rules/IntegerRule.h"
#include "win32/WindowHooks.h"

LayoutRect TSpinEdit::EditRect(const LayoutRect& rect, int dpi) { return ScaleToDpi(rect, dpi); }

LayoutRect TSpinEdit::UpDownRect(const LayoutRect& rect, int dpi) {
    // Inside the edit's sunken border, and the text stops short of it.
    const LayoutRect edit = EditRect(rect, dpi);
    const int border = GetSystemMetrics(SM_CXEDGE);
    const int width = ScaleToDpi(kUpDownWidth, dpi);
    return {edit.left + edit.width - border - width, edit.top + border, width, edit.height - 2 * border};
}

void TSpinEdit::Create(HWND parent, int editId, int upDownId, const LayoutRect& rect, int dpi,
                       std::optional<int64_t> value) {
    wchar_t separator[4]{};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) > 1) decimalSeparator_ = separator[0];

    // The up-down comes first, so that it lies above the edit it overlaps; as it takes no focus,
    // the tab order is unchanged.
    upDown_ = CreateChild(parent, upDownId, UPDOWN_CLASSW, "", 0, UpDownRect(rect, dpi));
    // The up-down is no buddy: the field's own rules read and write the text. Its position stays
    // mid-range, so that both buttons always notify; each press steps by exactly 1.
    SendMessageW(upDown_, UDM_SETRANGE32, 0, 2);
    SendMessageW(upDown_, UDM_SETPOS32, 0, 1);
    UDACCEL step{0, 1};
    SendMessageW(upDown_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));

    // Made with its first value, which costs no round of change notifications.
    edit_ = CreateChild(parent, editId, L"Edit", value ? std::to_string(ClampSpinValue(*value, range_)) : "",
                        WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, EditRect(rect, dpi), WS_EX_CLIENTEDGE);
    SetWindowHook(edit_, EditHook, this);
}

void TSpinEdit::Place(HDC measure, const ControlSpec& entry, int dpi) {
    PlaceWindow(edit_, EditRect(entry.rect, dpi));
    const LayoutRect upDown = UpDownRect(entry.rect, dpi);
    PlaceWindow(upDown_, upDown);
    SetEditMargins(edit_, TextMargin(measure, entry, dpi), upDown.width);
}

int32_t TSpinEdit::Value() const { return ReadSpinValue(ControlText(edit_), range_); }

bool TSpinEdit::HoldsNumber() const { return TryStrToInt(ControlText(edit_)).has_value(); }

void TSpinEdit::SetValue(int64_t value) { SetControlText(edit_, std::to_string(ClampSpinValue(value, range_))); }

void TSpinEdit::Clear() { SetControlText(edit_, ""); }

void TSpinEdit::OnExit() {
    if (auto clamped = SpinValueOnExit(ControlText(edit_), range_)) SetValue(*clamped);
}

void TSpinEdit::OnUpDown(int delta) { SetValue(SteppedSpinValue(ControlText(edit_), delta, range_)); }

LRESULT TSpinEdit::EditHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* self) {
    LRESULT result = 0;
    ReportingErrors(GetParent(edit), [&] { result = static_cast<TSpinEdit*>(self)->OnEditMessage(message, wParam, lParam); });
    return result;
}

LRESULT TSpinEdit::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE: {
            // Enter reaches the field, to be refused there, instead of the dialog navigation.
            LRESULT code = CallNextWindowHook(edit_, message, wParam, lParam);
            auto* keyMessage = reinterpret_cast<const MSG*>(lParam);
            if (keyMessage && keyMessage->message == WM_KEYDOWN && keyMessage->wParam == VK_RETURN) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_CHAR:
            if (!IsAcceptedSpinChar(static_cast<char32_t>(wParam), decimalSeparator_)) {
                MessageBeep(0);
                return 0;
            }
            break;
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_DOWN) {
                OnUpDown(wParam == VK_UP ? 1 : -1);
                return 0;
            }
            break;
    }
    return CallNextWindowHook(edit_, message, wParam, lParam);
}
