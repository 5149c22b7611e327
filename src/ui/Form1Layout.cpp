/*
 * Scales the design's lengths and works out label places from its table. LabelAbove and
 * LabelRoomWidth reckon in 96 DPI units, so their results are scaled afterwards; EditMargin's is
 * in pixels already.
 */
#include "Form1Layout.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kLabelHeight = 13;
constexpr int kLabelSpacing = 3;
constexpr int kLabelGap = 2;            // between a grown label and the next control
constexpr int kRightMargin = 16;        // as wide as the picture's margin at the left
constexpr int kEditMarginAt96Dpi = 1;

// Both comparisons are strict: rectangles that merely touch do not share a row.
bool SharesARow(const LayoutRect& a, const LayoutRect& b) {
    return a.top < b.top + b.height && b.top < a.top + a.height;
}
}  // namespace

int ScaleToDpi(int length, int dpi) {
    // Rounds half away from zero, as MulDiv does.
    long long scaled = static_cast<long long>(length) * dpi;
    // Division drops the fraction, so half the divisor is added first, away from zero: 11 at 144
    // DPI is 16.5 and gives 17, -11 gives -17.
    return static_cast<int>(scaled >= 0 ? (scaled + kDesignDpi / 2) / kDesignDpi : (scaled - kDesignDpi / 2) / kDesignDpi);
}

LayoutRect ScaleToDpi(const LayoutRect& rect, int dpi) {
    // Width is scaled apart from `left`, so equal widths stay equal, but a right edge can be a
    // pixel off: 335 + 121 at 144 DPI ends at 685, while 456 scales to 684.
    return {ScaleToDpi(rect.left, dpi), ScaleToDpi(rect.top, dpi), ScaleToDpi(rect.width, dpi),
            ScaleToDpi(rect.height, dpi)};
}

LayoutRect LabelAbove(const LayoutRect& edit, int labelWidth) {
    return {edit.left, edit.top - kLabelSpacing - kLabelHeight, labelWidth, kLabelHeight};
}

int LabelRoomWidth(const LayoutRect& label) {
    int right = kForm1Bounds.width - kRightMargin;
    auto limitBy = [&](const LayoutRect& other) {
        // Only controls starting further right count, which also leaves out the label itself. The
        // label at 120 above the first address field is stopped by the one at 288: 286 - 120 =
        // 166.
        if (other.left > label.left && SharesARow(label, other)) right = std::min(right, other.left - kLabelGap);
    };
    for (const ControlSpec& entry : kForm1Controls) {
        limitBy(entry.rect);
        if (entry.labelId) limitBy(LabelAbove(entry.rect, entry.labelWidth));
    }
    // A close neighbour never makes the room narrower than the design's own width.
    return std::max(label.width, right - label.left);
}

bool IsReadOnlyEdit(int id) {
    return std::any_of(std::begin(kForm1Controls), std::end(kForm1Controls),
                       [id](const ControlSpec& entry) { return entry.id == id && entry.readOnly; });
}

int EditMargin(int dpi) { return ScaleToDpi(kEditMarginAt96Dpi, dpi); }
