// What the window shows when it opens: the values saved in config.ini and the player ID in the
// client's player.dat, and the error report when player.dat cannot be read.
#include "LauncherTest.h"

namespace {

using StartupFillTest = LauncherTest;

TEST_F(StartupFillTest, FirstStartShowsEmptyFieldsPlayerZeroAndExtractedZero) {
    Launcher& launcher = Open();
    for (int id : {IDC_LABELEDEDIT1, IDC_LABELEDEDIT2, IDC_EDIT1, IDC_EDIT2, IDC_EDIT3, IDC_LABELEDEDIT3})
        EXPECT_EQ(launcher.Field(id), "") << "control " << id;
    EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), "0");
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT4), "0");
    EXPECT_FALSE(Exists(folder_.config())) << "opening the window writes no settings";
}

TEST_F(StartupFillTest, RestoresTheSavedValuesAndThePlayerFile) {
    const char* parts[] = {"10", "+7", "$7F", "abc"};  // shown as saved, whether they convert or not
    folder_.SetConfig(kClientPathEntry, folder_.client());
    for (int i = 0; i < 4; ++i) folder_.SetConfig(kAddressEntries[i], parts[i]);
    folder_.SetConfig(kDomainNameEntry, "play.example.org");
    folder_.SetConfig(kPlayerIdEntry, "1234");
    WriteBytes(folder_.player(), {0x39, 0x30, 0x00, 0x00});

    Launcher& launcher = Open();

    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), folder_.client());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(launcher.Field(kAddressFields[i]), parts[i]) << "part " << i + 1;
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT3), "play.example.org");
    EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), "1234");
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT4), "12345");
}

TEST_F(StartupFillTest, SavedPlayerIdIsReadAsAnIntegerAndBroughtIntoRange) {
    const struct {
        const char* saved;
        const char* shown;
    } cases[] = {
        {"0x10", "16"},
        {"$FF", "255"},
        {"16581375", "16581375"},
        {"16581376", "16581375"},
        {"99999999", "16581375"},
        {"-5", "0"},
        {"abc", "0"},
        {"", "0"},
    };
    for (const auto& c : cases) {
        folder_.SetConfig(kPlayerIdEntry, c.saved);
        EXPECT_EQ(Open().Field(IDC_SPINEDIT1), c.shown) << "saved Player ID \"" << c.saved << '"';
    }
}

TEST_F(StartupFillTest, SavedPathThatFailsTheRuleIsShownWithoutComplaint) {
    folder_.SetConfig(kClientPathEntry, "C:\\Games\\game.exe");
    Launcher& launcher = Open();
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), "C:\\Games\\game.exe");
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT4), "0");
}

// A player file too short to hold an ID is reported by the error report; the window then opens
// with what was filled before, and the extracted player ID stays empty.
TEST_F(StartupFillTest, PlayerFileOfTwoBytesIsReportedAndTheWindowStillOpens) {
    folder_.SetConfig(kClientPathEntry, folder_.client());
    folder_.SetConfig(kPlayerIdEntry, "5");
    WriteBytes(folder_.player(), {0x39, 0x30});
    Launcher& launcher = Start();

    const ShownMessage report = launcher.WaitForMessage();
    EXPECT_EQ(report.title, kLauncherTitle);
    EXPECT_EQ(report.text, "Read beyond end of file.");
    EXPECT_TRUE(report.hasIcon) << "the error report shows the error icon";
    Dismiss(report);

    launcher.WaitForWindow();
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), folder_.client());
    EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), "5");
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT4), "");
}

// The launcher only reads player.dat at start-up, so a read-only one shows like any other.
TEST_F(StartupFillTest, ReadOnlyPlayerFileIsShownLikeAnyOther) {
    folder_.SetConfig(kClientPathEntry, folder_.client());
    WriteBytes(folder_.player(), {0x39, 0x30, 0x00, 0x00});
    SetReadOnly(folder_.player(), true);
    EXPECT_EQ(Open().Field(IDC_LABELEDEDIT4), "12345");
}

}  // namespace
