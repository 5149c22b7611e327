#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ui/WidestNumber.h"

// Each control of the launcher's window with its text measured in the launcher's own process,
// with the font the control really uses (MeasureHook.cpp does the measuring there).

inline constexpr const wchar_t* kMeasureMessage = L"QuillmarshMeasureControls";

struct MeasuredControl {
    int id;
    std::string className;
    std::string face;  // the face the font really has (GetTextFace), not the one asked for
    int fontHeight;    // the height asked for (negative: character height)
    bool trueType;
    SIZE textSize;     // the control's own text, in its font
    SIZE client;
    RECT textRect;     // an edit's formatting rectangle, where its text shows; the client area of others
    int firstCharX;    // where an edit's first character stands: left of textRect once it has scrolled
    DigitWidths digitWidths;  // of '0' to '9', in the control's font
    SIZE imageSize;    // the bitmap a picture control shows; 0 x 0 for other controls
    RECT rect;         // in the window's client area
    int listWidth;     // a combo box's list: its client area's width, once dropped down; 0 for others
    std::vector<int> entryWidths;  // and its entries' texts' widths, in the combo box's font
    std::string text;
};

// Measures the visible children of `window`, the launcher's main window, whose exe is `exe`.
std::vector<MeasuredControl> MeasureControls(HWND window, const std::string& exe);
