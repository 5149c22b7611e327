/*
 * Lists every common face at one height before going a pixel smaller, so size is given up last.
 */
#include "FontTries.h"

#include "Form1Layout.h"

namespace {

constexpr const char* kCommonFaces[] = {
    "Microsoft Sans Serif", "Tahoma", "Segoe UI", "Arial", "Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans",
};

}  // namespace

std::vector<FontTry> FontTries(int dpi) {
    const int height = ScaleToDpi(kForm1FontHeight, dpi);
    std::vector<FontTry> tries{{kForm1FontName, height, dpi > kDesignDpi}};
    // In whole numbers, a height of 11 gives 11, 10 and 9 (45 >= 44) and stops at 8 (40).
    for (int smaller = height; smaller * 5 >= height * 4; --smaller) {
        for (const char* face : kCommonFaces) tries.push_back({face, smaller, false});
    }
    return tries;
}
