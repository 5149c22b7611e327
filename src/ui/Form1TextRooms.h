#pragma once
#include <vector>

#include "Form1Layout.h"

// Where each text of the main window must fit at a DPI: the room the window's font is chosen
// against. A label may grow into the free space on its row; a button's text stays inside its
// edges; an edit of bounded text shows its widest text inside its border and margins. The path
// and the domain name scroll, so they have no room of their own.
struct TextRoom {
    int id;
    const char* text;  // the text to measure, or nullptr for the control's own caption
    int width;
    int height;
};

std::vector<TextRoom> Form1TextRooms(int dpi);

inline constexpr int kClientEdge = 2;        // an edit's sunken border, at every DPI
inline constexpr int kButtonTextInset = 3;   // a button's edge and focus frame, at 96 DPI
