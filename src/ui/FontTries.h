#pragma once
#include <vector>

// The fonts the window tries, in order, until one has the face it asks for and fits every text
// (Form1TextRooms.h): first the design's "MS Sans Serif" at its height; above 96 DPI only where
// it scales, since the bitmap face stops growing at about 20 pixels. Then faces common on
// Windows and on Linux desktops, the TrueType "Microsoft Sans Serif" of the same design first,
// at the design's height and then a pixel smaller at a time, down to four fifths of it.
struct FontTry {
    const char* face;
    int height;  // pixels, the character height (a CreateFont height of -height)
    bool mustScale;
};

std::vector<FontTry> FontTries(int dpi);
