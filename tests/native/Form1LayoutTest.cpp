/*
 * Checks the form's layout table and the arithmetic around it: scaling to the screen's DPI,
 * placing a label above its edit and finding how far a label may widen. Table positions are in
 * design pixels at 96 DPI, and scaling is a separate step. The table's order is tested too, since
 * it sets the tab order.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "ui/Form1Layout.h"

namespace {

// Halves round away from zero: 3 * 144 / 96 = 4.5 gives 5, and -3 gives -5, so an offset has the
// same size on either side of an edge.
TEST(Form1Layout, ScalesLengthsToTheNearestPixel) {
    const struct {
        int length;
        int dpi;
        int scaled;
    } cases[] = {
        {534, 96, 534}, {13, 120, 16},  // 16.25
        {21, 120, 26},                  // 26.25
        {3, 144, 5},                    // 4.5 rounds up
        {11, 144, 17},                  // 16.5 rounds up
        {25, 192, 50}, {0, 144, 0},
        {-3, 144, -5},  // labels above the top edge scale symmetrically
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleToDpi(c.length, c.dpi), c.scaled) << c.length << " at " << c.dpi << " DPI";
    }
}

// The label is 13 high and keeps the edit's left side: for an edit at 32, its top is 32 - 3 - 13 =
// 16.
TEST(Form1Layout, PutsALabelThreePixelsAboveItsEdit) {
    EXPECT_EQ(LabelAbove({120, 32, 305, 21}, 82), (LayoutRect{120, 16, 82, 13}));
    EXPECT_EQ(LabelAbove({400, 128, 113, 21}, 90), (LayoutRect{400, 112, 90, 13}));
}

TEST(Form1Layout, CreatesTheFocusableControlsInTabOrder) {
    std::vector<int> focusable;
    for (const ControlSpec& entry : kForm1Controls) {
        // Images and labels take no focus, so they may stand anywhere in the table without
        // changing the tab order.
        if (entry.kind != ControlKind::Image && entry.kind != ControlKind::Label) focusable.push_back(entry.id);
    }
    const std::vector<int> tabOrder{IDC_LABELEDEDIT1, IDC_BUTTON1, IDC_LABELEDEDIT2, IDC_EDIT1,
                                    IDC_EDIT2,        IDC_EDIT3,   IDC_BUTTON2,      IDC_LABELEDEDIT3,
                                    IDC_BUTTON3,      IDC_SPINEDIT1, IDC_LABELEDEDIT4};
    EXPECT_EQ(focusable, tabOrder);
}

TEST(Form1Layout, KeepsEveryControlInsideTheClientArea) {
    for (const ControlSpec& entry : kForm1Controls) {
        // A label above an edit reaches further up than the edit itself, so the top edge is tested
        // with the label's rectangle, and the right and bottom edges with the control's own.
        LayoutRect r = entry.labelId ? LabelAbove(entry.rect, entry.labelWidth) : entry.rect;
        EXPECT_GE(r.left, 0) << "control " << entry.id;
        EXPECT_GE(r.top, 0) << "control " << entry.id;
        EXPECT_LE(entry.rect.left + entry.rect.width, kForm1Bounds.width) << "control " << entry.id;
        EXPECT_LE(entry.rect.top + entry.rect.height, kForm1Bounds.height) << "control " << entry.id;
    }
}

}  // namespace

namespace {

// Room ends 2 pixels before the next control on the row, or 16 before the form's right edge of
// 534. In the last case that leaves only 534 - 16 - 500 = 18, so the design width of 40 wins.
TEST(Form1Layout, LetsALabelGrowUpToTheNextControlOnItsRowOrTheRightMargin) {
    EXPECT_EQ(LabelRoomWidth({240, 132, 145, 13}), 400 - 2 - 240) << "the player ID hint";
    EXPECT_EQ(LabelRoomWidth({120, 112, 43, 13}), 400 - 2 - 120) << "Player ID, before the next label";
    EXPECT_EQ(LabelRoomWidth({280, 208, 235, 13}), 534 - 16 - 280) << "nothing to its right";
    EXPECT_EQ(LabelRoomWidth({152, 88, 3, 13}), 160 - 2 - 152) << "a dot between address fields";
    EXPECT_EQ(LabelRoomWidth({500, 0, 40, 13}), 40) << "never narrower than the design";
}

TEST(Form1Layout, TellsTheTwoReadOnlyEditsFromEveryOtherControl) {
    for (int id : {IDC_LABELEDEDIT1, IDC_LABELEDEDIT4}) EXPECT_TRUE(IsReadOnlyEdit(id)) << id;
    // 0: a window that is no control of the design.
    for (int id : std::initializer_list<int>{IDC_IMAGE1, IDC_LABELEDEDIT2, IDC_EDIT3, IDC_LABELEDEDIT3, IDC_SPINEDIT1,
                                             IDC_LABELEDEDIT1_LABEL, IDC_LABEL1, IDC_BUTTON2, 0}) {
        EXPECT_FALSE(IsReadOnlyEdit(id)) << id;
    }
}

// A margin of 1 scales to 1.5 at 144 DPI and rounds up to 2, the same as at 192.
TEST(Form1Layout, ScalesTheNarrowEditMargins) {
    EXPECT_EQ(EditMargin(96), 1);
    EXPECT_EQ(EditMargin(144), 2);
    EXPECT_EQ(EditMargin(192), 2);
}

}  // namespace
