#include "Form1Layout.h"

namespace {
constexpr int kLabelHeight = 13;
constexpr int kLabelSpacing = 3;
}  // namespace

int ScaleToDpi(int length, int dpi) {
    // Rounds half away from zero, as MulDiv does.
    long long scaled = static_cast<long long>(length) * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + kDesignDpi / 2) / kDesignDpi : (scaled - kDesignDpi / 2) / kDesignDpi);
}

LayoutRect ScaleToDpi(const LayoutRect& rect, int dpi) {
    return {ScaleToDpi(rect.left, dpi), ScaleToDpi(rect.top, dpi), ScaleToDpi(rect.width, dpi),
            ScaleToDpi(rect.height, dpi)};
}

LayoutRect LabelAbove(const LayoutRect& edit, int labelWidth) {
    return {edit.left, edit.top - kLabelSpacing - kLabelHeight, labelWidth, kLabelHeight};
}
