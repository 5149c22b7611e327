// Launch through the window: the values typed there reach config.ini, the client and player.dat,
// the client starts and the window closes; a failure shows one message and keeps the window.
#include "LauncherTest.h"

namespace {

class LaunchTest : public LauncherTest {
protected:
    // The window with the client chosen through Browse and the given values typed in.
    Launcher& Fill(const char* const (&parts)[4], const std::string& player) {
        Launcher& launcher = Open();
        Click(launcher.Control(IDC_BUTTON1));
        // ChooseFile returns once the dialog has gone, so the fields below are filled in a window
        // that no modal dialog blocks any longer.
        ChooseFile(WaitForFileDialog(launcher.processId()), folder_.client());
        for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
        launcher.SetField(IDC_LABELEDEDIT3, "play.example.org");
        launcher.SetField(IDC_SPINEDIT1, player);
        launcher.Settle();
        return launcher;
    }
};

TEST_F(LaunchTest, SavesPatchesWritesThePlayerFileStartsTheClientAndCloses) {
    CopyDemoClient(folder_.client());
    // The parts mix plain, signed and hexadecimal numbers: "+7" is 7 and "$7F" is 7 * 16 + 15 =
    // 127, so the client must find 10.7.127.3.
    Launcher& launcher = Fill({"10", "+7", "$7F", "3"}, "1234");

    Click(launcher.Control(IDC_BUTTON2));

    ASSERT_TRUE(launcher.WaitForExit()) << "the window did not close";
    // The launcher's exit says nothing about how far the client has come, so its record gets a
    // wait of its own.
    const std::optional<std::string> record = WaitForRecord(folder_.record(), kPatienceMs);
    ASSERT_TRUE(record) << "the client did not start";
    EXPECT_EQ(RecordValue(*record, "exe"), folder_.client());
    EXPECT_EQ(RecordValue(*record, "sites"), "10.7.127.3 10.7.127.3 10.7.127.3");
    EXPECT_EQ(RecordValue(*record, "player"), "1234");
    // 1234 is 0x04D2, stored in four bytes with the low one first: D2 04 00 00.
    EXPECT_EQ(ReadBytes(folder_.player()), (std::vector<uint8_t>{0xD2, 0x04, 0x00, 0x00}));

    EXPECT_EQ(folder_.ConfigValue(kClientPathEntry), folder_.client());
    const char* saved[] = {"10", "+7", "$7F", "3"};  // as typed, not as converted
    for (int i = 0; i < 4; ++i) EXPECT_EQ(folder_.ConfigValue(kAddressEntries[i]), saved[i]) << "part " << i + 1;
    EXPECT_EQ(folder_.ConfigValue(kDomainNameEntry), "play.example.org");
    EXPECT_EQ(folder_.ConfigValue(kPlayerIdEntry), "1234");
}

TEST_F(LaunchTest, FailureShowsOneMessageAndKeepsTheWindowOpen) {
    const struct {
        const char* part1;
        std::string clientPath;
        bool clientExists;
        const char* message;
    } cases[] = {
        {"abc", folder_.client(), true, "Invalid server IP address."},
        {"", folder_.client(), true, "Invalid server IP address."},
        {"abc", "C:\\Games\\game.exe", false, "Invalid server IP address."},  // the address is checked first
        {"10", "C:\\Games\\game.exe", false, "Invalid path to client.exe."},
        {"10", folder_.client(), false, "Could not find client.exe."},
    };
    // The cases share one folder, so each puts the client there or removes it, and rewrites the
    // path, before its launcher opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("part 1 \"") + c.part1 + "\", client " + c.clientPath);
        if (c.clientExists)
            CopyDemoClient(folder_.client());
        else
            DeleteFileA(folder_.client().c_str());
        folder_.SetConfig(kClientPathEntry, c.clientPath);
        Launcher& launcher = Open();
        const char* parts[] = {c.part1, "0", "0", "1"};
        for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);

        Click(launcher.Control(IDC_BUTTON2));

        const ShownMessage message = launcher.WaitForMessage();
        EXPECT_EQ(message.text, c.message);
        EXPECT_EQ(message.title, kLauncherTitle);
        EXPECT_FALSE(message.hasIcon) << "a user message has no icon";
        Dismiss(message);
        launcher.Settle();
        ExpectNoMessage();  // one message only
        EXPECT_TRUE(IsWindowVisible(launcher.window())) << "the window stays open";
        EXPECT_EQ(launcher.Field(kAddressFields[0]), c.part1) << "the values stay as they were";
        // SetConfig above writes the path alone, so an address entry could come from nowhere but a
        // launch; "(none)" is what ConfigValue gives for a missing entry.
        EXPECT_EQ(folder_.ConfigValue(kAddressEntries[0]), "(none)") << "nothing is saved";
        EXPECT_FALSE(WaitForRecord(folder_.record(), 0)) << "the client must not start";
    }
}

TEST_F(LaunchTest, ClosingTheWindowSavesNothing) {
    CopyDemoClient(folder_.client());
    Launcher& launcher = Fill({"10", "0", "0", "1"}, "5");
    // Posted, not sent, so the call returns before the window has dealt with the close command;
    // WaitForExit then does the waiting.
    PostMessageA(launcher.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(launcher.WaitForExit()) << "the window did not close";
    // Fill chose the client through Browse and never called SetConfig, so a config.ini found here
    // would have been written by the launcher.
    EXPECT_FALSE(Exists(folder_.config()));
}

}  // namespace
