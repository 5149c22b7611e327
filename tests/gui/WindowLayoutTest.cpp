// The window as it first shows: caption, frame, size, the controls' places, texts, states and
// the order Tab visits them in.
#include "LauncherTest.h"

namespace {

// Googletest builds a new fixture object for each test and runs SetUp before its body, so each
// test opens a launcher of its own and text typed in one test does not show in the next.
class WindowLayoutTest : public LauncherTest {
protected:
    void SetUp() override { window_ = Open().window(); }
    HWND window_ = nullptr;
};

// The numbers are exact pixels of the 96 DPI layout, so the test holds only where the prefix has
// that DPI. The client size leaves out caption and border, while GetWindowRect gives the outer
// frame in screen coordinates.
TEST_F(WindowLayoutTest, HasItsCaptionSizePlaceAndAFixedFrameWithoutMaximiseBox) {
    EXPECT_EQ(Text(window_), kLauncherTitle);
    const SIZE client = ClientSize(window_);
    EXPECT_EQ(client.cx, 534);
    EXPECT_EQ(client.cy, 236);
    RECT frame;
    GetWindowRect(window_, &frame);
    EXPECT_EQ(frame.left, 192);
    EXPECT_EQ(frame.top, 107);
    EXPECT_TRUE(HasStyle(window_, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_FALSE(HasStyle(window_, WS_MAXIMIZEBOX)) << "no maximise box";
    EXPECT_FALSE(HasStyle(window_, WS_THICKFRAME)) << "the border does not size";
}

TEST_F(WindowLayoutTest, ControlsSitWhereTheyBelong) {
    // As in any Windows RECT, right and bottom lie just outside the control: {120, 32, 425, 53} is
    // 305 pixels wide and 21 high.
    struct {
        int id;
        RECT rect;  // left, top, right, bottom in the client area
    } const places[] = {
        {IDC_IMAGE1, {16, 16, 99, 221}},          {IDC_LABELEDEDIT1, {120, 32, 425, 53}},
        {IDC_BUTTON1, {448, 32, 513, 54}},        {IDC_LABELEDEDIT2, {120, 80, 145, 101}},
        {IDC_EDIT1, {160, 80, 185, 101}},         {IDC_EDIT2, {200, 80, 225, 101}},
        {IDC_EDIT3, {240, 80, 265, 101}},         {IDC_BUTTON2, {120, 194, 185, 219}},
        {IDC_LABELEDEDIT3, {288, 80, 401, 101}},  {IDC_BUTTON3, {424, 80, 513, 102}},
        {IDC_LABELEDEDIT4, {400, 128, 513, 149}},
    };
    for (const auto& place : places) {
        const RECT rect = RectIn(launcher_->Control(place.id), window_);
        EXPECT_TRUE(EqualRect(&rect, &place.rect)) << "control " << place.id << " at " << rect.left << "," << rect.top
                                                   << " - " << rect.right << "," << rect.bottom;
    }
    // The spin field is its edit and its buttons together.
    RECT spin, edit = RectIn(launcher_->Control(IDC_SPINEDIT1), window_),
               buttons = RectIn(launcher_->Control(IDC_SPINEDIT1_UPDOWN), window_);
    // UnionRect gives the smallest rectangle holding both, here 113 by 22 pixels. Only this
    // outline is compared, so where the edit ends and the buttons begin is left open.
    UnionRect(&spin, &edit, &buttons);
    const RECT expected{120, 128, 233, 150};
    EXPECT_TRUE(EqualRect(&spin, &expected))
        << spin.left << "," << spin.top << " - " << spin.right << "," << spin.bottom;
    // A labelled edit's label sits 3 pixels above its box, 13 pixels high.
    for (auto [label, edit] : {std::pair{IDC_LABELEDEDIT1_LABEL, IDC_LABELEDEDIT1},
                               {IDC_LABELEDEDIT2_LABEL, IDC_LABELEDEDIT2},
                               {IDC_LABELEDEDIT3_LABEL, IDC_LABELEDEDIT3},
                               {IDC_LABELEDEDIT4_LABEL, IDC_LABELEDEDIT4}}) {
        // Both rectangles are taken in the same client coordinates, so they compare directly. The
        // path field's top is 32, so its label must run from 16 to 29.
        const RECT labelRect = RectIn(launcher_->Control(label), window_);
        const RECT editRect = RectIn(launcher_->Control(edit), window_);
        EXPECT_EQ(labelRect.left, editRect.left) << "label " << label;
        EXPECT_EQ(labelRect.bottom - labelRect.top, 13) << "label " << label;
        EXPECT_EQ(labelRect.bottom + 3, editRect.top) << "label " << label;
    }
}

TEST_F(WindowLayoutTest, ControlsCarryTheirTexts) {
    struct {
        int id;
        const char* text;
    } const texts[] = {
        {IDC_BUTTON1, "Browse..."},
        {IDC_BUTTON2, "Launch"},
        {IDC_BUTTON3, "Get IP address"},
        {IDC_LABELEDEDIT1_LABEL, "Path to client.exe"},
        {IDC_LABELEDEDIT2_LABEL, "Server IP address"},
        {IDC_LABELEDEDIT3_LABEL, "Server domain name"},
        {IDC_LABELEDEDIT4_LABEL, "Extracted player ID"},
        {IDC_LABEL1, "."},
        {IDC_LABEL2, "."},
        {IDC_LABEL3, "."},
        {IDC_LABEL4, "Version: r1y2005"},
        {IDC_LABEL6, "Player ID"},
        {IDC_LABEL7, "Set to 0 to create a new player"},
        {IDC_LABEL8, "This is not official Vorthane software."},
    };
    for (const auto& expected : texts)
        EXPECT_EQ(launcher_->Field(expected.id), expected.text) << "control " << expected.id;
    // These two notices must only be present: a change of their wording does not fail the test.
    EXPECT_NE(launcher_->Field(IDC_LABEL5), "") << "the author notice";
    EXPECT_NE(launcher_->Field(IDC_LABEL9), "") << "the trademark notice";
}

TEST_F(WindowLayoutTest, OnlyThePathAndTheExtractedPlayerIdAreReadOnly) {
    for (int id : {IDC_LABELEDEDIT1, IDC_LABELEDEDIT4})
        EXPECT_TRUE(HasStyle(launcher_->Control(id), ES_READONLY)) << "control " << id;
    // KeyTarget gives the window that takes the keys. For the domain name that is the edit inside
    // the combo box, and the style must be read there: ES_READONLY is an edit style, and the same
    // bit means something else on a combo box.
    for (int id : {IDC_LABELEDEDIT2, IDC_EDIT1, IDC_EDIT2, IDC_EDIT3, IDC_LABELEDEDIT3, IDC_SPINEDIT1})
        EXPECT_FALSE(HasStyle(launcher_->KeyTarget(id), ES_READONLY)) << "control " << id;

    // Typing into a read-only field changes nothing.
    EXPECT_EQ(launcher_->TypeAndSettle(IDC_LABELEDEDIT1, "C:\\client.exe"), "");
    // The extracted ID already shows 0 in a newly opened launcher, so 0 is the unchanged text
    // here, as the empty text is for the path.
    EXPECT_EQ(launcher_->TypeAndSettle(IDC_LABELEDEDIT4, "12"), "0");
}

TEST_F(WindowLayoutTest, AddressFieldsTakeThreeCharactersAndTheDomainNameMore) {
    // The fourth character is dropped. 123 is also a valid part of an address, so the result shows
    // the limit on length and not a correction of the value.
    for (int id : kAddressFields) EXPECT_EQ(launcher_->TypeAndSettle(id, "1234"), "123") << "control " << id;
    EXPECT_EQ(launcher_->TypeAndSettle(IDC_LABELEDEDIT3, "play.example.org"), "play.example.org");
}

TEST_F(WindowLayoutTest, TabVisitsTheControlsInOrderAndWrapsAround) {
    // The first control stands again at the end, so the last step proves the wrap. The spin
    // buttons are not in the list: Tab must go from the number's edit straight to the extracted
    // ID.
    const int order[] = {IDC_LABELEDEDIT1, IDC_BUTTON1,   IDC_LABELEDEDIT2, IDC_EDIT1,
                         IDC_EDIT2,        IDC_EDIT3,     IDC_BUTTON2,      IDC_LABELEDEDIT3,
                         IDC_BUTTON3,      IDC_SPINEDIT1, IDC_LABELEDEDIT4, IDC_LABELEDEDIT1};
    HWND focus = launcher_->KeyTarget(order[0]);
    // The click gives the walk a known start, whichever control has the focus when the window
    // opens.
    ClickInto(focus);
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(window_) == focus; })) << "a click does not focus the path field";
    for (size_t i = 1; i < std::size(order); ++i) {
        PressKey(focus, VK_TAB);
        HWND next = launcher_->KeyTarget(order[i]);
        // Waiting first for the focus to leave and then for it to arrive tells a Tab that does
        // nothing from one that goes to the wrong control.
        ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(window_) != focus; }))
            << "Tab does not leave control " << order[i - 1];
        // Tab focuses the drop-down combo box, which hands the focus on to its edit field: the focus
        // may be seen on the combo box in between.
        const bool arrived = WaitUntil([&] { return FocusedWindow(window_) == next; });
        // The focus is read again before the assertion, so a failure names the control really
        // reached. After a success it is the window that gets the next Tab.
        focus = FocusedWindow(window_);
        ASSERT_TRUE(arrived) << "after control " << order[i - 1] << " Tab goes to control " << GetDlgCtrlID(focus)
                             << ", not " << order[i];
    }
}

}  // namespace
