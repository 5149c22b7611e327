// What a Launch leaves behind when the player mistypes and when a file cannot be written: driven
// through the real window.
#include "LauncherTest.h"

#include <functional>

namespace {

// Declared ahead because the fixture takes a reference to a vector of it; the method body needs
// the members and so stands below the full definition.
struct FailureCase;

class LaunchOutcomeTest : public LauncherTest {
protected:
    // Each case's launch fails with "Invalid path to client.exe." and its cause.
    void ExpectEachToNameItsCause(const std::vector<FailureCase>& cases);

    // The window with the client in config.ini, an address and the player ID text typed in.
    Launcher& Fill(const std::string& playerIdText) {
        folder_.SetConfig(kClientPathEntry, folder_.client());
        Launcher& launcher = Open();
        const char* parts[] = {"10", "0", "0", "1"};
        for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
        launcher.SetField(IDC_SPINEDIT1, playerIdText);
        launcher.Settle();
        return launcher;
    }

    // Launch fails with one message whose first line is `firstLine` and whose second holds
    // `cause`; the window stays open and the client does not start.
    void ExpectFailure(Launcher& launcher, const std::string& firstLine, const std::string& cause) {
        Click(launcher.Control(IDC_BUTTON2));
        const ShownMessage message = launcher.WaitForMessage();
        // With no line break, find gives npos and substr(0, npos) is the whole text, so a one-line
        // message is compared complete.
        const size_t lineEnd = message.text.find('\n');
        EXPECT_EQ(message.text.substr(0, lineEnd), firstLine);
        if (cause.empty()) {
            EXPECT_EQ(lineEnd, std::string::npos) << message.text;
        } else {
            // The search starts at the line break, so in a message of two lines words in the first
            // cannot stand in for the cause.
            EXPECT_NE(message.text.find(cause, lineEnd == std::string::npos ? 0 : lineEnd), std::string::npos)
                << message.text;
        }
        EXPECT_EQ(message.title, kLauncherTitle);
        EXPECT_FALSE(message.hasIcon) << "a user message has no icon";
        Dismiss(message);
        launcher.Settle();
        ExpectNoMessage();
        EXPECT_TRUE(IsWindowVisible(launcher.window())) << "the window stays open";
        EXPECT_FALSE(WaitForRecord(folder_.record(), 0)) << "the client must not start";
    }
};

TEST_F(LaunchOutcomeTest, PlayerIdThatIsNoNumberIsRefusedBeforeAnythingIsWritten) {
    for (const char* text : {"Player: 98765", "1234.", "", "-"}) {
        SCOPED_TRACE(std::string("player ID \"") + text + "\"");
        CopyDemoClient(folder_.client());
        const std::vector<uint8_t> client = ReadBytes(folder_.client());
        WriteBytes(folder_.player(), {0x39, 0x30, 0, 0});
        DeleteFileA(folder_.config().c_str());

        Launcher& launcher = Fill(text);
        DeleteFileA(folder_.config().c_str());  // what SetConfig wrote: the launch must write nothing
        ExpectFailure(launcher, "Invalid player ID.", "");

        EXPECT_FALSE(Exists(folder_.config())) << "config.ini is not written";
        EXPECT_EQ(ReadBytes(folder_.client()), client) << "the client is untouched";
        EXPECT_EQ(ReadBytes(folder_.player()), (std::vector<uint8_t>{0x39, 0x30, 0, 0})) << "player.dat is kept";
        EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), text) << "the text stays as typed";
    }
}

TEST_F(LaunchOutcomeTest, PlayerIdThatIsANumberLaunches) {
    const struct {
        const char* text;
        std::optional<std::vector<uint8_t>> player;  // player.dat afterwards; none: deleted
    } cases[] = {{"77", std::vector<uint8_t>{77, 0, 0, 0}}, {" $10", std::vector<uint8_t>{16, 0, 0, 0}}, {"0", std::nullopt}};
    // Worked through: "77" is stored as the four bytes 77, 0, 0, 0, low byte first; in " $10" the
    // leading blank is passed over and $ marks hexadecimal, so 1 * 16 + 0 gives 16.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("player ID \"") + c.text + "\"");
        CopyDemoClient(folder_.client());
        // player.dat holds 9 beforehand, which no case expects, so the bytes checked below must
        // come from this launch, and for "0" there is a file to delete.
        WriteBytes(folder_.player(), {9, 0, 0, 0});
        // A record left by the case before would satisfy the wait below at once, before this
        // case's client had started.
        DeleteFileA(folder_.record().c_str());
        Launcher& launcher = Fill(c.text);
        Click(launcher.Control(IDC_BUTTON2));
        ASSERT_TRUE(launcher.WaitForExit()) << "the window did not close";
        ASSERT_TRUE(WaitForRecord(folder_.record(), kPatienceMs)) << "the client did not start";
        // The next case copies over client.exe, which Windows refuses while the program runs, so
        // its end has to be awaited.
        ASSERT_TRUE(WaitUntilEnded(folder_.client())) << "the client did not end";
        if (c.player) {
            EXPECT_EQ(ReadBytes(folder_.player()), *c.player);
        } else {
            EXPECT_FALSE(Exists(folder_.player())) << "player 0 deletes player.dat";
        }
    }
}

// A launch that fails at a step of its own names the cause; each case starts from a fresh game folder.
struct FailureCase {
    const char* what;
    // Runs once the fresh client and config.ini are in place and before the launcher starts, so it
    // can spoil either of them.
    std::function<void(LauncherFolder&)> arrange;
    std::string cause;
};

void LaunchOutcomeTest::ExpectEachToNameItsCause(const std::vector<FailureCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveTree(folder_.game());
        MakeFolder(folder_.game());
        // config.ini lies outside the game folder, so clearing that folder leaves it as the last
        // case set it; still read-only, it would make SetConfig below throw.
        if (Exists(folder_.config())) SetReadOnly(folder_.config(), false);
        CopyDemoClient(folder_.client());
        folder_.SetConfig(kClientPathEntry, folder_.client());
        c.arrange(folder_);
        Launcher& launcher = Open();
        const char* parts[] = {"10", "0", "0", "1"};
        for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
        launcher.SetField(IDC_SPINEDIT1, "5");
        launcher.Settle();
        ExpectFailure(launcher, "Invalid path to client.exe.", c.cause);
    }
    // Undoes what the last case may have set, since Windows does not delete a read-only file and
    // the test's folder is a temporary one.
    if (Exists(folder_.config())) SetReadOnly(folder_.config(), false);
}

TEST_F(LaunchOutcomeTest, EachFailureNamesItsCause) {
    ExpectEachToNameItsCause({
        {"client too short", [](LauncherFolder& f) { WriteBytes(f.client(), std::vector<uint8_t>(4096, 0x90)); },
         "the file is too short to be the game's client"},
    });
}

// A read-only file is named as read-only, with how to clear it; nothing else changes.
TEST_F(LaunchOutcomeTest, EachReadOnlyFileNamesItsCause) {
    if (!ReadOnlyIsEnforced()) GTEST_SKIP() << "Wine ignores the read-only attribute for this user (root)";
    ExpectEachToNameItsCause({
        {"read-only client", [](LauncherFolder& f) { SetReadOnly(f.client(), true); },
         "Windows denied access to client.exe in " + folder_.game() + ". The file may be read-only"},
        {"read-only player.dat",
         [](LauncherFolder& f) {
             // Written before it is marked, as a read-only file would refuse the bytes. The launch
             // then has to replace ID 1 by the 5 typed in, and cannot.
             WriteBytes(f.player(), {1, 0, 0, 0});
             SetReadOnly(f.player(), true);
         },
         "Writing player.dat failed: Windows denied access to player.dat"},
        {"read-only config.ini", [](LauncherFolder& f) { SetReadOnly(f.config(), true); },
         "Saving the settings in config.ini failed: config.ini in " + folder_.home() +
             " is read-only. Clear \"Read-only\" in the file's Properties (right-click it), then press Launch again."},
    });
}

TEST_F(LaunchOutcomeTest, ClientInUseIsNamedAndLeftAsItWas) {
    CopyDemoClient(folder_.client());
    const std::vector<uint8_t> client = ReadBytes(folder_.client());
    // A program running from client.exe keeps Windows from opening the file for writing. The bytes
    // taken before it started serve to show that the failed launch changed nothing.
    RunningProcess running(folder_.client());
    Launcher& launcher = Fill("5");
    ExpectFailure(launcher, "Invalid path to client.exe.",
                  "client.exe is in use by another program. Is the game running? Close it and press Launch again.");
    running.Stop();
    EXPECT_EQ(ReadBytes(folder_.client()), client);
}

TEST_F(LaunchOutcomeTest, ClientThatCannotStartKeepsTheWindowOpen) {
    // 300 * 1024 is 307200 bytes, long enough to get past the length check that stops the
    // 4096-byte file above, so this launch fails when the program is started, with a different
    // first line.
    WriteBytes(folder_.client(), std::vector<uint8_t>(300 * 1024, 'z'));
    Launcher& launcher = Fill("5");
    ExpectFailure(launcher, "Could not start client.exe.", "the file is not a program Windows can run");
}

TEST_F(LaunchOutcomeTest, PlayerFileHeldOpenByTheGameIsStillReadAtStartUp) {
    folder_.SetConfig(kClientPathEntry, folder_.client());
    WriteBytes(folder_.player(), {0x39, 0x30, 0, 0});
    // The file is held from before the launcher starts until the test ends, so reading it has to
    // work alongside a writer. Its bytes 0x39 0x30, low byte first, are 0x3039, shown as 12345.
    FileHolder game(folder_.player(), FileHolder::Access::Write);
    Launcher& launcher = Open();
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT4), "12345");
}

}  // namespace
