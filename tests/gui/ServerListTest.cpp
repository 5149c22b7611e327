// The remembered servers in the domain name field's drop-down list: picked with the keyboard as a
// player would, removed with Delete, and remembered by each Launch, most recent first.
#include "LauncherTest.h"

#include <array>

#include "ui/SystemMenu.h"
#include "win32/Text.h"

namespace {

ConfigEntry ServerEntry(int number) {
    static const std::array<std::string, 10> keys = [] {
        std::array<std::string, 10> names;
        for (size_t i = 0; i < names.size(); ++i) names[i] = "Server " + std::to_string(i + 1);
        return names;
    }();
    return {"Quillmarsh Launcher", keys[static_cast<size_t>(number - 1)].c_str()};
}

class ServerListTest : public LauncherTest {
protected:
    // The last launch was to 10.0.0.1, typed by hand, for player 5; two servers are remembered.
    void SetUp() override {
        CopyDemoClient(folder_.client());
        folder_.SetConfig(kClientPathEntry, folder_.client());
        const char* parts[] = {"10", "0", "0", "1"};
        for (int i = 0; i < 4; ++i) folder_.SetConfig(kAddressEntries[i], parts[i]);
        folder_.SetConfig(kPlayerIdEntry, "5");
        folder_.SetConfig(ServerEntry(1), "192.168.1.10 1234 play.example.org");
        folder_.SetConfig(ServerEntry(2), "10.20.30.40 77");
    }

    // A third server, last launched with player ID 0, which made a new player.
    void RememberANewPlayersServer() { folder_.SetConfig(ServerEntry(3), "10.0.0.9 0"); }

    // The launcher's domain name field and the edit inside it, which has the keyboard.
    HWND Combo() const { return launcher_->Control(IDC_LABELEDEDIT3); }
    HWND Field() const { return launcher_->KeyTarget(IDC_LABELEDEDIT3); }

    std::array<std::string, 4> Address() const {
        return {launcher_->Field(kAddressFields[0]), launcher_->Field(kAddressFields[1]),
                launcher_->Field(kAddressFields[2]), launcher_->Field(kAddressFields[3])};
    }

    // Waits until the window shows the server: its address, domain name and player ID.
    void ExpectShown(const std::array<std::string, 4>& address, const std::string& name, const std::string& playerId) {
        EXPECT_TRUE(WaitUntil([&] {
            return Address() == address && launcher_->Field(IDC_LABELEDEDIT3) == name &&
                   launcher_->Field(IDC_SPINEDIT1) == playerId;
        })) << "the window shows " << ::testing::PrintToString(Address()) << ", \"" << launcher_->Field(IDC_LABELEDEDIT3)
            << "\", player ID " << launcher_->Field(IDC_SPINEDIT1);
        EXPECT_EQ(launcher_->Field(IDC_LABELEDEDIT1), folder_.client()) << "the client path stays";
    }

    // Launch from the window, once the client has started and ended.
    void LaunchFromTheWindow() {
        Click(launcher_->Control(IDC_BUTTON2));
        ASSERT_TRUE(launcher_->WaitForExit()) << "the window did not launch";
        ASSERT_TRUE(WaitForRecord(folder_.record(), kPatienceMs)) << "the client did not start";
        ASSERT_TRUE(WaitUntilEnded(folder_.client()));
    }
};

TEST_F(ServerListTest, ArrowKeysInTheDomainNameFieldPickARememberedServer) {
    RememberANewPlayersServer();
    Open();
    ClickInto(Field());
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(launcher_->window()) == Field(); }));
    EXPECT_EQ(SendMessageW(Combo(), CB_GETCOUNT, 0, 0), 3) << "the list holds the remembered servers";

    PressKey(Field(), VK_DOWN);
    ExpectShown({"192", "168", "1", "10"}, "play.example.org", "1234");
    PressKey(Field(), VK_DOWN);
    ExpectShown({"10", "20", "30", "40"}, "", "77");
    // Player ID 0 made a new player once: picked, the field stays empty, for the player to set.
    PressKey(Field(), VK_DOWN);
    ExpectShown({"10", "0", "0", "9"}, "", "");
    PressKey(Field(), VK_UP);
    ExpectShown({"10", "20", "30", "40"}, "", "77");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(1)), "192.168.1.10 1234 play.example.org") << "nothing is saved until Launch";

    // The server picked moves to the top; it is not remembered twice.
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheWindow());
    EXPECT_EQ(RecordValue(*WaitForRecord(folder_.record(), 0), "sites"), "10.20.30.40 10.20.30.40 10.20.30.40");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(1)), "10.20.30.40 77");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(2)), "192.168.1.10 1234 play.example.org");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(3)), "10.0.0.9 0");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(4)), "(none)");
}

TEST_F(ServerListTest, DeleteRemovesTheServerHighlightedInTheOpenList) {
    Open();
    ClickInto(Field());
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(launcher_->window()) == Field(); }));
    PressKey(Field(), VK_F4);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0) != 0; })) << "F4 opens the list";
    PressKey(Field(), VK_DOWN);
    ExpectShown({"192", "168", "1", "10"}, "play.example.org", "1234");
    PressKey(Field(), VK_DELETE);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(Combo(), CB_GETCOUNT, 0, 0) == 1; })) << "Delete removes it";
    PressKey(Field(), VK_F4);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(1)), "192.168.1.10 1234 play.example.org") << "nothing is saved until Launch";

    // Launched to the server the fields show, typed by hand for the list's purposes: the name
    // stays in the field, but the address came from the list, not from a lookup of it.
    launcher_->SetField(kAddressFields[3], "11");
    launcher_->Settle();
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheWindow());
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(1)), "192.168.1.11 1234");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(2)), "10.20.30.40 77");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(3)), "(none)") << "the removed server is gone";
    EXPECT_EQ(folder_.ConfigValue({"Quillmarsh Launcher", "Address looked up from the domain name"}), "no");
}

// The entries of the domain name field's list, in order.
std::vector<std::string> ListEntries(HWND combo) {
    std::vector<std::string> entries;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        entries.push_back(Narrow(text.c_str()));
    }
    return entries;
}

// A window opened earlier keeps the servers other launchers remembered since: each save reads the
// list config.ini holds then, applies the window's own removals and adds its server, and the
// window's list shows what it saved.
TEST_F(ServerListTest, WindowOpenedEarlierKeepsTheServersRememberedSince) {
    const TestDesktop desktop;
    Open();
    ClickInto(Field());
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(launcher_->window()) == Field(); }));
    PressKey(Field(), VK_F4);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    PressKey(Field(), VK_DOWN);
    PressKey(Field(), VK_DOWN);
    ExpectShown({"10", "20", "30", "40"}, "", "77");
    PressKey(Field(), VK_DELETE);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(Combo(), CB_GETCOUNT, 0, 0) == 1; }));
    PressKey(Field(), VK_F4);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    launcher_->SetField(kAddressFields[3], "1");
    launcher_->SetField(kAddressFields[1], "0");
    launcher_->SetField(kAddressFields[2], "0");
    launcher_->SetField(IDC_SPINEDIT1, "5");
    launcher_->Settle();

    // Meanwhile, a server's shortcut launches another server.
    {
        Launcher oneClick(folder_, "/launch 10.9.8.7 4321");
        ASSERT_TRUE(oneClick.WaitForExit()) << "the one click did not end";
        EXPECT_EQ(oneClick.ExitCode(), 0u);
        ASSERT_TRUE(WaitForRecord(folder_.record(), kPatienceMs)) << "the client did not start";
        ASSERT_TRUE(WaitUntilEnded(folder_.client()));
        DeleteFileA(folder_.record().c_str());
    }
    ASSERT_EQ(folder_.ConfigValue(ServerEntry(1)), "10.9.8.7 4321");

    PostMessageW(launcher_->window(), WM_SYSCOMMAND, IDM_CREATE_SHORTCUT, 0);
    const ShownMessage message = launcher_->WaitForMessage();
    EXPECT_NE(message.text.find("is on your desktop"), std::string::npos) << message.text;
    Dismiss(message);
    EXPECT_EQ(ListEntries(Combo()), (std::vector<std::string>{"10.0.0.1 (player ID 5)", "10.9.8.7 (player ID 4321)",
                                                               "play.example.org (192.168.1.10, player ID 1234)"}))
        << "the window's list is what the shortcut's save wrote";

    ASSERT_NO_FATAL_FAILURE(LaunchFromTheWindow());
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(1)), "10.0.0.1 5");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(2)), "10.9.8.7 4321") << "the server remembered meanwhile stays";
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(3)), "192.168.1.10 1234 play.example.org");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(4)), "(none)") << "the server removed in the window is gone";
}

// The address Get IP address found is remembered with its name, and saved as having come from it,
// as long as neither the name nor the fields changed since; edited, it is an address of its own.
TEST_F(ServerListTest, AddressLookedUpIsRememberedWithItsNameUntilAFieldChanges) {
    Open();
    launcher_->SetField(IDC_LABELEDEDIT3, "localhost");
    launcher_->Settle();
    Click(launcher_->Control(IDC_BUTTON3));
    ASSERT_TRUE(WaitUntil([&] { return Address() == std::array<std::string, 4>{"127", "0", "0", "1"}; }));
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheWindow());
    EXPECT_EQ(folder_.ConfigValue({"Quillmarsh Launcher", "Address looked up from the domain name"}), "yes");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(1)), "127.0.0.1 5 localhost");

    DeleteFileA(folder_.record().c_str());
    Open();
    launcher_->SetField(kAddressFields[3], "2");
    launcher_->Settle();
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheWindow());
    EXPECT_EQ(folder_.ConfigValue({"Quillmarsh Launcher", "Address looked up from the domain name"}), "no");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(1)), "127.0.0.2 5");
    EXPECT_EQ(folder_.ConfigValue(ServerEntry(2)), "127.0.0.1 5 localhost") << "another server";
}

}  // namespace
