#include "Form1TextRooms.h"

namespace {

TextRoom LabelRoom(int id, const LayoutRect& label, int dpi) {
    return {id, nullptr, ScaleToDpi(LabelRoomWidth(label), dpi), ScaleToDpi(label.height, dpi)};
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
                rooms.push_back({entry.id, nullptr, box.width - inset, box.height - inset});
                break;
            }
            case ControlKind::Edit:
            case ControlKind::SpinEdit: {
                if (!entry.widestText) break;
                int width = box.width - 2 * kClientEdge - 2 * EditMargin(dpi);
                if (entry.kind == ControlKind::SpinEdit) width -= ScaleToDpi(kUpDownWidth, dpi);
                rooms.push_back({entry.id, entry.widestText, width, box.height - 2 * kClientEdge});
                break;
            }
            case ControlKind::Image:
                break;
        }
    }
    return rooms;
}
