#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>

#include "Form1Layout.h"
#include "rules/SpinRules.h"

// A spin field: an edit whose text is the value, with an up-down control over its right end.
// Its rules are in SpinRules.h; this class wires them to the keys, the buttons and leaving.
class TSpinEdit {
public:
    explicit TSpinEdit(SpinRange range) : range_(range) {}

    // Makes the field at its place at `dpi`, showing `value` brought into the range, or empty.
    void Create(HWND parent, int editId, int upDownId, const LayoutRect& rect, int dpi, std::optional<int64_t> value);
    // Moves the field to its place at `dpi`; its widest number is measured in `measure`, which
    // holds the controls' font.
    void Place(HDC measure, const ControlSpec& entry, int dpi);

    int32_t Value() const;
    // True when the text is a number by the integer rule (Value reads anything else as the minimum).
    bool HoldsNumber() const;
    void SetValue(int64_t value);
    // Empties the field, which then holds no number: Launch refuses until the player sets one.
    void Clear();

    // The parent passes these on: the edit lost the focus, a spin button was pressed.
    void OnExit();
    void OnUpDown(int delta);

private:
    // The edit's and the up-down's places for the field's design rectangle at `dpi`.
    static LayoutRect EditRect(const LayoutRect& rect, int dpi);
    static LayoutRect UpDownRect(const LayoutRect& rect, int dpi);

    static LRESULT EditHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* self);
    LRESULT OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam);

    SpinRange range_;
    wchar_t decimalSeparator_ = L'.';
    HWND edit_ = nullptr;
    HWND upDown_ = nullptr;
};
