#include "Controls.h"

#include <algorithm>
#include <stdexcept>

#include "Form1TextRooms.h"
#include "TextMeasure.h"
#include "win32/LastError.h"
#include "win32/Text.h"

namespace {

std::string ResourceString(int id) {
    wchar_t buffer[256];
    int length = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id), buffer, 256);
    return Narrow(std::wstring_view(buffer, static_cast<size_t>(length)));
}

std::string Caption(const ControlSpec& entry) {
    return entry.textResource ? ResourceString(entry.textResource) : entry.text;
}

// Where the font is wider than the design's, a label grows to its text, into the free space on
// its row only (Form1Layout.h), so that it never runs under the next control.
void PlaceLabel(HDC measure, HWND label, const LayoutRect& design, int dpi) {
    LayoutRect rect = ScaleToDpi(design, dpi);
    const int textWidth = TextExtent(measure, ControlText(label)).cx;
    rect.width = std::min(ScaleToDpi(LabelRoomWidth(design), dpi), std::max(rect.width, textWidth));
    PlaceWindow(label, rect);
}

// A combo box's window reaches down over its drop-down list; the field is the design's height.
LayoutRect ComboRect(const ControlSpec& entry, int dpi) {
    LayoutRect rect = ScaleToDpi(entry.rect, dpi);
    rect.height += ScaleToDpi(kComboListHeight, dpi);
    return rect;
}

// A combo box sizes its field to its font: set to the design's height, as an edit's is, once the
// font is in place. The field's height is its text's plus a frame the combo box keeps, measured.
void PlaceCombo(HWND combo, const ControlSpec& entry, int dpi) {
    PlaceWindow(combo, ComboRect(entry, dpi));
    const int wanted = ScaleToDpi(entry.rect.height, dpi);
    RECT field{};
    GetWindowRect(combo, &field);  // the field alone while the list is closed
    const int frame = (field.bottom - field.top) - static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, -1, 0));
    if (field.bottom - field.top != wanted) SendMessageW(combo, CB_SETITEMHEIGHT, -1, wanted - frame);
}

HWND CreateLabel(HWND parent, int id, const std::string& text, const LayoutRect& rect) {
    // One line, as every label of the window is.
    return CreateChild(parent, id, L"Static", text, SS_LEFTNOWORDWRAP | SS_NOPREFIX, rect);
}

}  // namespace

HWND CreateChild(HWND parent, int id, const wchar_t* className, const std::string& text, DWORD style,
                 const LayoutRect& rect, DWORD exStyle) {
    HWND child = CreateWindowExW(exStyle, className, Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style, rect.left,
                                 rect.top, rect.width, rect.height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!child) ThrowLastError(("CreateWindowEx " + Narrow(className)).c_str());
    return child;
}

void CreateControl(HWND parent, const ControlSpec& entry, int dpi, const std::string& text) {
    const LayoutRect rect = ScaleToDpi(entry.rect, dpi);
    switch (entry.kind) {
        case ControlKind::Image:
            // Stretched to the control, so the picture grows with the monitor's DPI.
            CreateChild(parent, entry.id, L"Static", "", SS_BITMAP | SS_REALSIZECONTROL, rect);
            return;
        case ControlKind::Edit:
        case ControlKind::ComboEdit: {
            if (entry.labelId) {
                CreateLabel(parent, entry.labelId, Caption(entry),
                            ScaleToDpi(LabelAbove(entry.rect, entry.labelWidth), dpi));
            }
            if (entry.kind == ControlKind::ComboEdit) {
                HWND combo = CreateChild(parent, entry.id, L"ComboBox", "",
                                         WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, ComboRect(entry, dpi));
                SetControlText(combo, text);  // a combo box takes no text when it is made
                return;
            }
            DWORD style = WS_TABSTOP | ES_AUTOHSCROLL | (entry.readOnly ? ES_READONLY : 0);
            HWND edit = CreateChild(parent, entry.id, L"Edit", text, style, rect, WS_EX_CLIENTEDGE);
            if (entry.maxLength) SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(entry.maxLength), 0);
            return;
        }
        case ControlKind::Button:
            CreateChild(parent, entry.id, L"Button", Caption(entry), WS_TABSTOP | BS_PUSHBUTTON, rect);
            return;
        case ControlKind::Label:
            CreateLabel(parent, entry.id, Caption(entry), rect);
            return;
        case ControlKind::SpinEdit:
            break;
    }
    throw std::logic_error("The spin field makes its own controls");
}

void PlaceWindow(HWND window, const LayoutRect& rect) {
    RECT current{};
    GetWindowRect(window, &current);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&current), 2);
    const LayoutRect standing{current.left, current.top, current.right - current.left, current.bottom - current.top};
    if (standing == rect) return;
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.width, rect.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceControl(HWND parent, HDC measure, const ControlSpec& entry, int dpi) {
    HWND control = GetDlgItem(parent, entry.id);
    if (entry.kind == ControlKind::Label) {
        PlaceLabel(measure, control, entry.rect, dpi);
    } else if (entry.kind == ControlKind::ComboEdit) {
        PlaceCombo(control, entry, dpi);
    } else {
        PlaceWindow(control, ScaleToDpi(entry.rect, dpi));
    }
    if (entry.kind == ControlKind::Edit) SetEditMargins(control, TextMargin(measure, entry, dpi), 0);
    if (entry.kind == ControlKind::ComboEdit) SetEditMargins(ComboEdit(control), TextMargin(measure, entry, dpi), 0);
    if (entry.labelId) {
        PlaceLabel(measure, GetDlgItem(parent, entry.labelId), LabelAbove(entry.rect, entry.labelWidth), dpi);
    }
}

int TextMargin(HDC measure, const ControlSpec& edit, int dpi) {
    if (!edit.largestNumber) return EditMargin(dpi);
    return FittingEditMargin(edit, TextExtent(measure, WidestNumberIn(measure, *edit.largestNumber)).cx, dpi);
}

void SetEditMargins(HWND edit, int margin, int rightCover) {
    // A TrueType font gives an edit wide margins, and the three-character fields would no
    // longer show three digits.
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin + rightCover));
}

HWND ComboEdit(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(combo, &info) ? info.hwndItem : nullptr;
}

std::string ControlText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void SetControlText(HWND window, const std::string& text) { SetWindowTextW(window, Widen(text).c_str()); }

HBRUSH ColorStaticControl(HDC dc, HWND control) {
    // Read-only edits keep the white of an edit; labels and the picture take the button face.
    // Told apart by ID, from the design, rather than by asking each control its class as it paints.
    const int color = IsReadOnlyEdit(GetDlgCtrlID(control)) ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(dc, GetSysColor(color));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(color);
}
