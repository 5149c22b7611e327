// A hook DLL that the window tests load into the launcher's own process, to measure each control's
// text with the font that control really uses: a font handle means nothing in another process
// (under Wine, WM_GETFONT does not even answer across processes).
//
// The tests install MeasureControlsHook on the launcher's GUI thread (WH_CALLWNDPROC) and send the
// main window the message named kMeasureMessage; before the window handles it, this writes one
// line per child window to measured.txt beside the launcher's exe (see ControlMeasures.h).
#include <windows.h>

#include <cstdio>
#include <string>

#include "ControlMeasures.h"
#include "win32/Text.h"

namespace {

std::wstring WindowTextW(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring OutputPath() {
    wchar_t exe[MAX_PATH * 4];
    std::wstring path(exe, GetModuleFileNameW(nullptr, exe, MAX_PATH * 4));
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"measured.txt";
}

SIZE Extent(HDC dc, const std::wstring& text) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

// The size of the bitmap a picture control shows; none for other controls.
SIZE ImageSize(HWND control) {
    BITMAP bitmap{};
    auto image = reinterpret_cast<HGDIOBJ>(SendMessageW(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (!image || !GetObjectW(image, sizeof bitmap, &bitmap)) return {0, 0};
    return {bitmap.bmWidth, bitmap.bmHeight};
}

// A combo box's list: the width of its client area (once it has dropped down) and of each entry's
// text, in the combo box's font, joined by commas. Nothing for other controls.
std::string ListMeasures(HWND control, HDC dc) {
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (!GetComboBoxInfo(control, &combo) || !combo.hwndList) return "0\t";
    RECT list{};
    GetClientRect(combo.hwndList, &list);
    std::string widths;
    const LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring entry(static_cast<size_t>(SendMessageW(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, L'\0');
        SendMessageW(control, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
        widths += (widths.empty() ? "" : ",") + std::to_string(Extent(dc, entry.c_str()).cx);
    }
    return std::to_string(list.right) + "\t" + widths;
}

// One line: id, class, face, font height, TrueType, text width and height, client width and
// height, an edit's formatting rectangle and where its first character stands, the width of each
// digit, the size of a picture's bitmap, rectangle in the form, a combo box's list (ListMeasures),
// text.
void WriteMeasure(FILE* out, HWND form, HWND control) {
    wchar_t className[64]{};
    GetClassNameW(control, className, 64);
    const std::wstring text = WindowTextW(control);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const SIZE extent = Extent(dc, text);
    std::string digitWidths;
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit) digitWidths += std::to_string(Extent(dc, {digit}).cx) + '\t';
    const std::string list = ListMeasures(control, dc);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    RECT client{}, rect{};
    GetClientRect(control, &client);
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&rect), 2);
    RECT textRect = client;
    int firstCharX = 0;
    if (lstrcmpiW(className, L"Edit") == 0) {
        SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&textRect));
        firstCharX = static_cast<short>(LOWORD(SendMessageW(control, EM_POSFROMCHAR, 0, 0)));
    }
    const SIZE image = ImageSize(control);
    std::fprintf(out, "%d\t%s\t%s\t%ld\t%d\t%ld\t%ld\t%ld\t%ld\t", GetDlgCtrlID(control), Narrow(className).c_str(),
                 Narrow(face).c_str(), logFont.lfHeight, (metrics.tmPitchAndFamily & TMPF_TRUETYPE) ? 1 : 0, extent.cx,
                 extent.cy, client.right, client.bottom);
    std::fprintf(out, "%ld\t%ld\t%ld\t%ld\t%d\t%s%ld\t%ld\t", textRect.left, textRect.top, textRect.right,
                 textRect.bottom, firstCharX, digitWidths.c_str(), image.cx, image.cy);
    std::fprintf(out, "%ld\t%ld\t%ld\t%ld\t%s\t%s\n", rect.left, rect.top, rect.right, rect.bottom, list.c_str(),
                 Narrow(text).c_str());
}

void MeasureChildren(HWND form) {
    FILE* out = _wfopen(OutputPath().c_str(), L"wb");
    if (!out) return;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child)) WriteMeasure(out, form, child);
    }
    std::fclose(out);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MeasureControlsHook(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT measureMessage = RegisterWindowMessageW(kMeasureMessage);
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == measureMessage) MeasureChildren(call->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
