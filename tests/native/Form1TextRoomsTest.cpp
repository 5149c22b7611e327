/*
 * Checks how many pixels Form1TextRooms leaves for a control's text at a given DPI, and which
 * margin FittingEditMargin then gives an edit. RoomsById turns the list for one DPI into a map, so
 * a test can look up one control or prove that it has no entry. The expected sizes are whole
 * pixels at the tested DPI, with 96 as the unscaled layout.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui/Form1TextRooms.h"

namespace {

// The first room wins if an ID occurs twice, because emplace does not replace an entry. Looking up
// a missing ID with at() throws and so fails the test.
std::map<int, TextRoom> RoomsById(int dpi) {
    std::map<int, TextRoom> rooms;
    for (const TextRoom& room : Form1TextRooms(dpi)) rooms.emplace(room.id, room);
    return rooms;
}

TEST(Form1TextRooms, LabelsMayUseTheFreeSpaceOnTheirRow) {
    const struct {
        int id;
        int dpi;
        int width;
        int height;
    } cases[] = {
        {IDC_LABEL7, 96, 158, 13},   // up to the Extracted player ID box at 400, 2 pixels apart
        {IDC_LABEL7, 144, 237, 20},
        {IDC_LABEL7, 192, 316, 26},
        {IDC_LABEL1, 96, 6, 13},     // a dot before the next address field
        {IDC_LABEL9, 96, 238, 13},   // to the right margin of 16 pixels
        {IDC_LABELEDEDIT2_LABEL, 96, 166, 13},
    };
    const std::map<int, std::map<int, TextRoom>> byDpi{{96, RoomsById(96)}, {144, RoomsById(144)}, {192, RoomsById(192)}};
    for (const auto& c : cases) {
        const TextRoom& room = byDpi.at(c.dpi).at(c.id);
        EXPECT_FALSE(room.largestNumber) << "a label is measured with its own caption";
        EXPECT_EQ(room.width, c.width) << "control " << c.id << " at " << c.dpi << " DPI";
        EXPECT_EQ(room.height, c.height) << "control " << c.id << " at " << c.dpi << " DPI";
    }
}

TEST(Form1TextRooms, EditsOfNumbersShowTheirWidestNumberInsideBorderAndInset) {
    const auto at96 = RoomsById(96), at144 = RoomsById(144);
    for (int id : kAddressFields) {
        EXPECT_EQ(at96.at(id).largestNumber, 999u) << "an address field holds any three digits";
        EXPECT_EQ(at96.at(id).width, 25 - 4 - 2) << "control " << id;
        EXPECT_EQ(at96.at(id).height, 21 - 4) << "control " << id;
        // 25 pixels at 96 DPI become 37.5 at 144, rounded up to 38. The 4 and the 2 taken off stay
        // the same at both scales.
        EXPECT_EQ(at144.at(id).width, 38 - 4 - 2) << "control " << id;
    }
    EXPECT_EQ(at96.at(IDC_SPINEDIT1).largestNumber, 16581375u);
    EXPECT_EQ(at96.at(IDC_SPINEDIT1).width, 113 - 4 - 2 - 15) << "the spin buttons cover the right end";
    // The spin buttons do scale: 15 becomes 22.5, rounded up to 23, which leaves 141 pixels.
    EXPECT_EQ(at144.at(IDC_SPINEDIT1).width, 170 - 4 - 2 - 23);
    EXPECT_EQ(at96.at(IDC_LABELEDEDIT4).largestNumber, 4294967295u) << "player.dat holds 32 bits";
    EXPECT_EQ(at96.count(IDC_LABELEDEDIT1), 0u) << "the path scrolls";
    EXPECT_EQ(at96.count(IDC_LABELEDEDIT3), 0u) << "the domain name scrolls";
}

TEST(Form1TextRooms, EditMarginsGiveWayToTheWidestNumber) {
    // The control is picked by its position in the table, so the assertion stops the test if the
    // table is reordered.
    const ControlSpec& address = kForm1Controls[3];
    ASSERT_EQ(address.id, IDC_LABELEDEDIT2);
    const struct {
        int textWidth;
        int dpi;
        int margin;
    } cases[] = {
        {15, 96, 1},   // room to spare: the design's margin
        {17, 96, 1},   // exactly the design's margin left over
        {18, 96, 0},   // three digits of "MS Sans Serif" in 19 pixels: the margin goes
        {19, 96, 0},
        {20, 96, 0},   // too wide even so: the font must change
        {27, 144, 2},
        {29, 144, 1},
    };
    for (const auto& c : cases) {
        // The room is 19 pixels at 96 DPI: 17 + 2 * 1 just fits, 18 + 2 * 1 does not. At 144 DPI
        // it is 32: 29 + 2 * 2 is too wide, 29 + 2 * 1 fits.
        const int margin = FittingEditMargin(address, c.textWidth, c.dpi);
        EXPECT_EQ(margin, c.margin) << c.textWidth << " pixels at " << c.dpi << " DPI";
        const int room = RoomsById(c.dpi).at(address.id).width;
        // Text wider than the room, such as 20 in 19, fits with no margin at all, so the sum is
        // not checked.
        if (c.textWidth <= room) {
            EXPECT_LE(c.textWidth + 2 * margin, room) << "the margins leave the text its room";
        }
    }
}

TEST(Form1TextRooms, ButtonTextStaysInsideTheEdges) {
    const auto at96 = RoomsById(96), at192 = RoomsById(192);
    EXPECT_EQ(at96.at(IDC_BUTTON3).width, 89 - 6);
    EXPECT_EQ(at96.at(IDC_BUTTON3).height, 22 - 6);
    // Unlike an edit's border, a button's edges grow with the DPI: 6 pixels become 12.
    EXPECT_EQ(at192.at(IDC_BUTTON3).width, 178 - 12);
}

}  // namespace
