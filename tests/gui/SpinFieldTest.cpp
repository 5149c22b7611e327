// The player-ID spin field: the keys it takes, stepping, and bringing its value into range when
// the user leaves it.
#include "LauncherTest.h"

namespace {

// Drives the player-ID field of a running launcher through real clicks, keys and messages, then
// compares the text it shows. Each test gets a freshly opened window from SetUp. Enter and Leave
// wait for the focus to move, and since their ASSERTs end only the helper itself, callers wrap
// them in ASSERT_NO_FATAL_FAILURE.
class SpinFieldTest : public LauncherTest {
protected:
    void SetUp() override { spin_ = Open().Control(IDC_SPINEDIT1); }

    std::string Shown() { return launcher_->Field(IDC_SPINEDIT1); }
    // Puts the focus into the field as a click does.
    void Enter() {
        ClickInto(spin_);
        ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(spin_) == spin_; })) << "a click does not focus the field";
    }
    // Leaves the field with Tab, as the user does.
    void Leave() {
        PressKey(spin_, VK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(spin_) != spin_; })) << "Tab does not leave the field";
    }

    HWND spin_ = nullptr;
};

TEST_F(SpinFieldTest, TypingTakesDigitsSignsAndTheDecimalSeparatorOnly) {
    // The filter works key by key, not on the finished text: "0x10" loses only its x and shows
    // "010".
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1234", "1234"}, {"1a2b3", "123"}, {"+4", "+4"}, {"-5", "-5"},
        {"6.5", "6.5"},   {" 7x!", "7"},    {"abc", ""},  {"0x10", "010"},
    };
    for (const auto& c : cases) {
        // Emptied each round, or the typed keys would join the text left by the case before.
        launcher_->SetField(IDC_SPINEDIT1, "");
        EXPECT_EQ(launcher_->TypeAndSettle(IDC_SPINEDIT1, c.typed), c.shown) << "typed \"" << c.typed << '"';
    }
}

TEST_F(SpinFieldTest, EnterIsRefusedAndDoesNotLaunch) {
    // With every address field empty a Launch would show its message.
    ASSERT_NO_FATAL_FAILURE(Enter());
    launcher_->SetField(IDC_SPINEDIT1, "12");
    PressKey(spin_, VK_RETURN);
    launcher_->Settle();
    EXPECT_EQ(Shown(), "12");
    ExpectNoMessage();
}

TEST_F(SpinFieldTest, ArrowKeysAndSpinButtonsStepByOneWithinTheRange) {
    HWND buttons = launcher_->Control(IDC_SPINEDIT1_UPDOWN);
    const SIZE size = ClientSize(buttons);
    // The buttons share one window, so the height picks one: at 20 pixels high, y = 5 hits up and
    // y = 15 hits down.
    const POINT up{size.cx / 2, size.cy / 4}, down{size.cx / 2, size.cy * 3 / 4};
    const struct {
        const char* before;
        std::function<void()> step;
        const char* after;
    } cases[] = {
        {"5", [&] { PressKey(spin_, VK_UP); }, "6"},
        {"5", [&] { PressKey(spin_, VK_DOWN); }, "4"},
        {"5", [&] { ClickAt(buttons, up); }, "6"},
        {"5", [&] { ClickAt(buttons, down); }, "4"},
        {"16581375", [&] { PressKey(spin_, VK_UP); }, "16581375"},
        {"0", [&] { ClickAt(buttons, down); }, "0"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The index goes into the failure text because several cases start from the same "5".
    for (size_t i = 0; i < std::size(cases); ++i) {
        launcher_->SetField(IDC_SPINEDIT1, cases[i].before);
        cases[i].step();
        launcher_->Settle();
        EXPECT_EQ(Shown(), cases[i].after) << "case " << i << " from " << cases[i].before;
    }
}

TEST_F(SpinFieldTest, LeavingTheFieldRewritesOnlyAValueOutsideTheRange) {
    // Text is kept unless its value is out of range: 16581376 is one too high and becomes
    // 16581375, while "abc" reads as 0, is in range and stays.
    const struct {
        const char* text;
        const char* left;
    } cases[] = {
        {"16581376", "16581375"},
        {"99999999", "16581375"},
        {"-5", "0"},
        {"$FFFFFFFF", "0"},
        {"16581375", "16581375"},
        {"0x10", "0x10"},
        {" 12", " 12"},
        {"-", "-"},
        {"abc", "abc"},
        {"99999999999", "99999999999"},  // does not convert, so reads as 0
    };
    for (const auto& c : cases) {
        // Needed every round, as Leave has just moved the focus away.
        ASSERT_NO_FATAL_FAILURE(Enter());
        launcher_->SetField(IDC_SPINEDIT1, c.text);
        ASSERT_NO_FATAL_FAILURE(Leave());
        EXPECT_EQ(Shown(), c.left) << "left with \"" << c.text << '"';
    }
}

TEST_F(SpinFieldTest, PastedTextIsTakenAsItIs) {
    PutOnClipboard("x1");
    launcher_->SetField(IDC_SPINEDIT1, "");
    // Posting returns before the paste is done, hence the Settle before reading. Typed, "x1" would
    // have lost its x.
    PostMessageA(spin_, WM_PASTE, 0, 0);
    launcher_->Settle();
    EXPECT_EQ(Shown(), "x1");
}

}  // namespace
