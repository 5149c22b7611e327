#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Form1Layout.h"

// Where each text of the main window must fit at a DPI: the room the window's font is chosen
// against. A label may grow into the free space on its row; a button's text stays inside its
// edges; an edit of numbers shows the widest number it can hold (WidestNumber.h) inside its
// border, the pixel the edit keeps clear inside it and its text margins, which give way to the
// text before the font does (FittingEditMargin). The path and the domain name scroll, so they
// have no room of their own.
struct TextRoom {
    int id;
    std::optional<uint32_t> largestNumber;  // the numbers to measure, or none for the control's own caption
    int width;
    int height;
};

std::vector<TextRoom> Form1TextRooms(int dpi);

// The text margin each side of an edit of numbers whose widest number is `textWidth` wide at
// `dpi`: the design's (EditMargin) where the text leaves room for it, less where it does not.
int FittingEditMargin(const ControlSpec& edit, int textWidth, int dpi);

inline constexpr int kClientEdge = 2;        // an edit's sunken border, at every DPI
inline constexpr int kEditTextInset = 1;     // what an edit keeps clear inside its sunken border
inline constexpr int kButtonTextInset = 3;   // a button's edge and focus frame, at 96 DPI
