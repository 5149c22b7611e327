/*
 * Walks the control table and lists, for one DPI, the space each caption or widest number may
 * take. A control with a label above it adds that label's room before its own, and images add
 * none. FittingEditMargin starts from the same unpadded edit width as the rooms, so the two agree.
 */
#include "Form1TextRooms.h"

#include <algorithm>

namespace {

TextRoom LabelRoom(int id, const LayoutRect& label, int dpi) {
    return {id, std::nullopt, ScaleToDpi(LabelRoomWidth(label), dpi), ScaleToDpi(label.height, dpi)};
}

// The width an edit gives its text with no margins: inside its border and inset, short of the
// spin buttons.
int EditWidthWithoutMargins(const ControlSpec& edit, int dpi) {
    // Border and inset are pixels at every DPI, so only the width is scaled: 100 scaled pixels
    // leave 100 - 4 - 2 = 94.
    int width = ScaleToDpi(edit.rect.width, dpi) - 2 * kClientEdge - 2 * kEditTextInset;
    if (edit.kind == ControlKind::SpinEdit) width -= ScaleToDpi(kUpDownWidth, dpi);
    return width;
}

}  // namespace

std::vector<TextRoom> Form1TextRooms(int dpi) {
    std::vector<TextRoom> rooms;
    for (const ControlSpec& entry : kForm1Controls) {
        const LayoutRect box = ScaleToDpi(entry.rect, dpi);
        if (entry.labelId) rooms.push_back(LabelRoom(entry.labelId, LabelAbove(entry.rect, entry.labelWidth), dpi));
        switch (entry.kind) {
            case ControlKind::Label:
                rooms.push_back(LabelRoom(entry.id, entry.rect, dpi));
                break;
            case ControlKind::Button: {
                const int inset = 2 * ScaleToDpi(kButtonTextInset, dpi);
                rooms.push_back({entry.id, std::nullopt, box.width - inset, box.height - inset});
                break;
            }
            case ControlKind::Edit:
            case ControlKind::ComboEdit:
            case ControlKind::SpinEdit:
                if (entry.largestNumber) {
                    rooms.push_back({entry.id, entry.largestNumber, EditWidthWithoutMargins(entry, dpi),
                                     box.height - 2 * kClientEdge});
                }
                break;
            case ControlKind::Image:
                break;
        }
    }
    return rooms;
}

int FittingEditMargin(const ControlSpec& edit, int textWidth, int dpi) {
    // Half the spare width goes to each side: 94 with text of 90 gives 2, if the design's margin
    // is no smaller. Text wider than the edit gives a negative half, raised to 0.
    return std::clamp((EditWidthWithoutMargins(edit, dpi) - textWidth) / 2, 0, EditMargin(dpi));
}
