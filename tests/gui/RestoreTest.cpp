// Putting the client's original server address back, from the window's system menu and from the
// command line, after real launches through the window.
#include "LauncherTest.h"

#include <array>

#include "ui/SystemMenu.h"

namespace {

class RestoreTest : public LauncherTest {
protected:
    void SetUp() override {
        CopyDemoClient(folder_.client());
        original_ = ReadBytes(folder_.client());
        folder_.SetConfig(kClientPathEntry, folder_.client());
        folder_.SetConfig(kPlayerIdEntry, "5");
    }

    // A whole launch through the window to `address`, once the client has started and ended.
    void LaunchTo(const std::array<const char*, 4>& address) {
        for (int i = 0; i < 4; ++i) folder_.SetConfig(kAddressEntries[i], address[i]);
        DeleteFileA(folder_.record().c_str());
        Launcher& launcher = Open();
        Click(launcher.Control(IDC_BUTTON2));
        ASSERT_TRUE(launcher.WaitForExit()) << "the window did not close";
        ASSERT_TRUE(WaitForRecord(folder_.record(), kPatienceMs)) << "the client did not start";
        ASSERT_TRUE(WaitUntilEnded(folder_.client())) << "the client did not end";
    }

    void LaunchTwice() {
        ASSERT_NO_FATAL_FAILURE(LaunchTo({"10", "0", "0", "1"}));
        ASSERT_NO_FATAL_FAILURE(LaunchTo({"192", "168", "4", "2"}));
        ASSERT_TRUE(ReadBytes(folder_.client()) == WithAddress(original_, {192, 168, 4, 2})) << "the launches wrote";
    }

    // `QuillmarshLauncher.exe /restore`: its exit code, and the message it showed first, if any.
    std::pair<DWORD, std::string> RestoreFromCommandLine() {
        Launcher restore(folder_, "/restore");
        std::optional<ShownMessage> message;
        EXPECT_TRUE(WaitUntil([&] {
            return restore.ExitCode() != STILL_ACTIVE || (message = FindMessageBox(restore.processId())).has_value();
        })) << "the launcher neither ended nor showed a message";
        std::string text;
        if (message) {
            text = message->text;
            for (HWND window : TopLevelWindows(restore.processId())) {
                EXPECT_EQ(ClassName(window), "#32770") << "the launcher's window must not open, only the message";
            }
            Dismiss(*message);
        }
        EXPECT_TRUE(restore.WaitForExit()) << "the launcher did not end";
        return {restore.ExitCode(), text};
    }

    // Opens the window's system menu as Alt+Space does and presses O, the restore item's access
    // key, as a player would. An item that is greyed out runs nothing, and the menu stays open.
    static void PickRestoreFromSystemMenu(const Launcher& launcher) {
        PostMessageW(launcher.window(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
        ASSERT_TRUE(WaitUntil([&] { return MenuOpen(launcher); })) << "the system menu did not open";
        PressKey(launcher.window(), 'O');
    }

    static bool MenuOpen(const Launcher& launcher) {
        for (HWND window : TopLevelWindows(launcher.processId())) {
            if (ClassName(window) == "#32768") return true;
        }
        return false;
    }

    std::vector<uint8_t> original_;
};

TEST_F(RestoreTest, SystemMenuItemIsGreyedOutWithoutARecord) {
    Launcher& launcher = Open();
    PickRestoreFromSystemMenu(launcher);
    launcher.Settle();
    ExpectNoMessage();
    if (MenuOpen(launcher)) PressKey(launcher.window(), VK_ESCAPE);  // where the menu stays open
    EXPECT_TRUE(WaitUntil([&] { return !MenuOpen(launcher); })) << "the menu did not close";
    EXPECT_FALSE(Exists(folder_.client() + ".original"));
    EXPECT_TRUE(ReadBytes(folder_.client()) == original_);

    // Told directly, the window says why it cannot.
    PostMessageW(launcher.window(), WM_SYSCOMMAND, IDM_RESTORE_ORIGINAL, 0);
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_NE(message.text.find("The launcher has kept no original of this file"), std::string::npos) << message.text;
    Dismiss(message);
}

TEST_F(RestoreTest, SystemMenuGivesBackTheOriginalClientAfterTwoLaunches) {
    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    Launcher& launcher = Open();

    PickRestoreFromSystemMenu(launcher);

    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_EQ(message.text, "The original server address is back in " + folder_.client() + ".");
    Dismiss(message);
    EXPECT_TRUE(ReadBytes(folder_.client()) == original_) << "the client is byte for byte the original";
    EXPECT_TRUE(Exists(folder_.client() + ".original")) << "the record stays";
    EXPECT_TRUE(IsWindowVisible(launcher.window())) << "the window stays open";
}

TEST_F(RestoreTest, CommandLineRestoresWithoutAWindowOrSaysWhyNot) {
    ASSERT_NO_FATAL_FAILURE(LaunchTwice());

    const auto [code, text] = RestoreFromCommandLine();
    EXPECT_EQ(code, 0u) << text;
    EXPECT_EQ(text, "") << "a restore that worked shows nothing";
    EXPECT_TRUE(ReadBytes(folder_.client()) == original_) << "the client is byte for byte the original";

    // Another file in the client's place: refused, and left as it is.
    std::vector<uint8_t> another = original_;
    another[kPatchSpanOffset + 2] ^= 0x33;
    WriteBytes(folder_.client(), another);
    const auto [refusedCode, refusal] = RestoreFromCommandLine();
    EXPECT_EQ(refusedCode, 1u);
    EXPECT_EQ(refusal, "Could not restore the original server address of " + folder_.client() +
                           ".\nThe file was changed since the launcher last wrote it, by an update of the game, say: "
                           "what it holds now is its own original, and it is left as it is.");
    EXPECT_TRUE(ReadBytes(folder_.client()) == another);

    ASSERT_TRUE(DeleteFileA((folder_.client() + ".original").c_str()));
    RemoveTree(appData_ / "Quillmarsh Launcher");
    const auto [noRecordCode, noRecord] = RestoreFromCommandLine();
    EXPECT_EQ(noRecordCode, 1u);
    EXPECT_NE(noRecord.find("The launcher has kept no original of this file"), std::string::npos) << noRecord;

    folder_.SetConfig(kClientPathEntry, "x");
    const auto [notAClientCode, notAClient] = RestoreFromCommandLine();
    EXPECT_EQ(notAClientCode, 1u);
    EXPECT_EQ(notAClient, "Could not restore the original server address of x.\nThe path does not name the game's "
                          "client.exe. Choose it in the launcher's window with Browse and press Launch, which saves it.");
}

// A restore writes the client as a launch does: never while another launcher holds the lock.
TEST_F(RestoreTest, CommandLineWaitsForAnotherLauncherAndSaysSoWhenItDoesNotFinish) {
    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    const std::vector<uint8_t> launched = ReadBytes(folder_.client());
    const LockHolder other;

    const auto [code, text] = RestoreFromCommandLine();

    EXPECT_EQ(code, 1u);
    EXPECT_EQ(text, "Could not restore the original server address.\nAnother launcher is launching the game. Wait until "
                    "it has finished, then try again.")
        << "no word of Launch, and no path: config.ini is read only once the lock is held";
    EXPECT_TRUE(ReadBytes(folder_.client()) == launched) << "the client is untouched";
}

}  // namespace
