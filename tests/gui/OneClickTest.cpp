// The one-click path: /launch launches with the saved settings and no window, or opens the window
// with the reason when it cannot; the system menu's "Create a desktop shortcut" makes the shortcut
// that runs it.
#include "LauncherTest.h"

#include <shellapi.h>
#include <shlobj.h>

#include <functional>
#include <set>
#include <tuple>

#include "rules/Messages.h"
#include "support/RegistryValue.h"
#include "win32/ComPtr.h"
#include "win32/PathForms.h"
#include "win32/Text.h"
#include "ui/SystemMenu.h"

namespace {

// The launch went through: the client patched and started with the saved values.
void ExpectLaunched(const LauncherFolder& folder) {
    const std::optional<std::string> found = WaitForRecord(folder.record(), kPatienceMs);
    ASSERT_TRUE(found) << "the client did not start";
    EXPECT_EQ(RecordValue(*found, "sites"), "10.0.0.1 10.0.0.1 10.0.0.1");
    EXPECT_EQ(RecordValue(*found, "player"), "1234");
    EXPECT_EQ(ReadBytes(folder.player()), (std::vector<uint8_t>{0xD2, 0x04, 0x00, 0x00}));
    EXPECT_TRUE(WaitUntilEnded(folder.client()));
}

class OneClickTest : public LauncherTest {
protected:
    void SetUp() override {
        PrepareLastLaunch(folder_, "play.example.org", "1234");
        client_ = ReadBytes(folder_.client());
    }

    // Runs the launcher with /launch until it ends by itself; false if it ever showed a window.
    bool LaunchWithoutAWindow(Launcher& launcher) {
        bool shown = false;
        EXPECT_TRUE(WaitUntil(
            [&] {
                shown = shown || !TopLevelWindows(launcher.processId()).empty();
                return launcher.WaitForExit(0);
            },
            kPatienceMs, 5))
            << "the launcher did not end";
        return !shown;
    }

    std::vector<uint8_t> client_;
};

TEST_F(OneClickTest, LaunchOptionLaunchesTheSavedSettingsWithoutAWindow) {
    for (const char* option : {"/launch", "-LAUNCH", "--Launch"}) {
        SCOPED_TRACE(option);
        DeleteFileA(folder_.record().c_str());
        Launcher launcher(folder_, option);
        EXPECT_TRUE(LaunchWithoutAWindow(launcher)) << "the launcher showed a window";
        EXPECT_EQ(launcher.ExitCode(), 0u);
        ExpectLaunched(folder_);
    }
}

// Whatever refuses the launch, the window opens filled as start-up fills it and shows the message
// the Launch button would; nothing is written that the button would not write. A saved player ID
// that the window would show otherwise (0, or brought into range) or refuse is never launched
// unseen, and the window leaves its field empty: a 0 there would delete player.dat at the next
// Launch, which refuses until the player sets one. Closed without a launch, the launcher ends with 1.
TEST_F(OneClickTest, LaunchOptionOpensTheWindowWithTheReasonWhenTheLaunchRefuses) {
    const std::string missing = folder_.game() + "\\missing\\client.exe";
    const auto savedPlayerId = [](const char* text) {
        return [text](LauncherFolder& f) { f.SetConfig(kPlayerIdEntry, text); };
    };
    const struct {
        const char* what;
        std::function<void(LauncherFolder&)> arrange;
        std::string message;    // how the message begins
        std::string field;      // what the path field shows
        const char* extracted;  // and the extracted player ID, from the player.dat beside that path
        const char* playerId;   // and the player ID field
    } cases[] = {
        {"an address part out of range", [](LauncherFolder& f) { f.SetConfig(kAddressEntries[2], "300"); },
         "Invalid server IP address.", folder_.client(), "9", "1234"},
        {"a missing client", [&](LauncherFolder& f) { f.SetConfig(kClientPathEntry, missing); },
         "Could not find client.exe.", missing, "0", "1234"},
        {"a path that is no client", [](LauncherFolder& f) { f.SetConfig(kClientPathEntry, "C:\\Games\\game.exe"); },
         "Invalid path to client.exe.", "C:\\Games\\game.exe", "0", "1234"},
        {"a player ID with junk", savedPlayerId("12a"),
         "Invalid player ID.\nThe Player ID saved in config.ini is \"12a\"", folder_.client(), "9", ""},
        {"an empty player ID", savedPlayerId(""), "Invalid player ID.\nThe Player ID saved in config.ini is empty",
         folder_.client(), "9", ""},
        {"a negative player ID", savedPlayerId("-5"), "Invalid player ID.\nThe Player ID saved in config.ini is \"-5\"",
         folder_.client(), "9", ""},
        {"a player ID with a blank", savedPlayerId("12 345"),
         "Invalid player ID.\nThe Player ID saved in config.ini is \"12 345\"", folder_.client(), "9", ""},
        {"a player ID above the range", savedPlayerId("99999999"),
         "Invalid player ID.\nThe Player ID saved in config.ini is \"99999999\"", folder_.client(), "9", ""},
        {"player ID 0, which deletes player.dat", savedPlayerId("0"),
         "A new player is made with Launch in this window.\nPlayer ID 0 makes a new player", folder_.client(), "9", ""},
        {"no config.ini", [](LauncherFolder& f) { ASSERT_TRUE(DeleteFileA(f.config().c_str())); },
         "The one-click launch needs the settings a Launch saves, and none are saved yet.", "", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        DeleteFileA(folder_.record().c_str());
        c.arrange(folder_);
        const std::optional<std::string> config = Exists(folder_.config()) ? std::optional(ReadText(folder_.config())) : std::nullopt;
        Launcher launcher(folder_, "/launch");
        launcher.WaitForWindow();
        const ShownMessage message = launcher.WaitForMessage();
        EXPECT_EQ(message.text.substr(0, c.message.size()), c.message) << message.text;
        Dismiss(message);
        EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), c.field) << "the window is filled as start-up fills it";
        EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT4), c.extracted);
        EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), c.playerId);
        if (*c.playerId == '\0') {
            Click(launcher.Control(IDC_BUTTON2));
            const ShownMessage again = launcher.WaitForMessage();
            EXPECT_EQ(again.text, Messages::kInvalidPlayerId) << "Launch refuses the empty field";
            Dismiss(again);
        }
        if (config) {
            EXPECT_EQ(ReadText(folder_.config()), *config) << "config.ini is written";
        } else {
            EXPECT_FALSE(Exists(folder_.config())) << "config.ini is made";
        }
        EXPECT_EQ(ReadBytes(folder_.client()), client_) << "the client is written";
        EXPECT_EQ(ReadBytes(folder_.player()), (std::vector<uint8_t>{9, 0, 0, 0})) << "player.dat is written";
        EXPECT_FALSE(Exists(folder_.client() + ".original")) << "a record is made";
        PostMessageW(launcher.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(launcher.WaitForExit());
        EXPECT_EQ(launcher.ExitCode(), 1u) << "ended without launching";
        EXPECT_FALSE(WaitForRecord(folder_.record(), 0)) << "the client started";
    }
}

// A client the running game holds, and another launcher writing: after the message, the window
// launches as usual and the launcher ends with 0.
TEST_F(OneClickTest, LaunchOptionRefusedByTheGameInUseCanStillLaunchFromTheWindow) {
    std::optional<RunningProcess> game(std::in_place, folder_.client());
    Launcher launcher(folder_, "/launch");
    launcher.WaitForWindow();
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_NE(message.text.find("client.exe is in use by another program"), std::string::npos) << message.text;
    Dismiss(message);
    EXPECT_EQ(ReadBytes(folder_.client()), client_) << "the client is written";
    game.reset();
    ASSERT_TRUE(WaitUntilEnded(folder_.client()));

    Click(launcher.Control(IDC_BUTTON2));
    ASSERT_TRUE(launcher.WaitForExit()) << "the window did not launch";
    EXPECT_EQ(launcher.ExitCode(), 0u);
    ExpectLaunched(folder_);
}

TEST_F(OneClickTest, LaunchOptionWaitsForAnotherLauncherAndSaysSoWhenItDoesNotFinish) {
    const LockHolder other;
    Launcher launcher(folder_, "/launch");
    launcher.WaitForWindow();
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_EQ(message.text, "Another launcher is launching the game. Wait until it has finished, then press Launch again.");
    Dismiss(message);
    EXPECT_EQ(ReadBytes(folder_.client()), client_) << "the client is written";
}

struct ShortcutFields {
    std::string program, arguments, folder, icon, description;
    int iconIndex = -1;
};

ShortcutFields ReadShortcut(const std::string& path) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ShortcutFields read;
    {
        ComPtr<IShellLinkW> link;
        ComPtr<IPersistFile> file;
        wchar_t text[MAX_PATH * 2];
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(link.put()))) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))) &&
            SUCCEEDED(file->Load(Widen(path).c_str(), STGM_READ))) {
            if (SUCCEEDED(link->GetPath(text, MAX_PATH * 2, nullptr, 0))) read.program = Narrow(text);
            if (SUCCEEDED(link->GetArguments(text, MAX_PATH * 2))) read.arguments = Narrow(text);
            if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH * 2))) read.folder = Narrow(text);
            if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH * 2, &read.iconIndex))) read.icon = Narrow(text);
            if (SUCCEEDED(link->GetDescription(text, MAX_PATH * 2))) read.description = Narrow(text);
        }
    }
    CoUninitialize();
    return read;
}

TEST_F(OneClickTest, SystemMenuMakesTheShortcutAfterSavingWhatLaunchWouldUse) {
    const TestDesktop desktop;
    DeleteFileA(folder_.config().c_str());
    folder_.SetConfig(kClientPathEntry, folder_.client());
    Launcher& launcher = Open();
    const char* parts[] = {"10", "0", "0", "$2"};
    for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
    launcher.SetField(IDC_LABELEDEDIT3, " play.example.org ");
    // Typed and never left: Launch would bring it into range first, as a click elsewhere does.
    launcher.SetField(IDC_SPINEDIT1, "99999999");
    launcher.Settle();
    // Named after the server: the address, since it was typed, not looked up from the name.
    const std::string name = "Play Vorthane on 10.0.0.2";
    WriteText(desktop.shortcut(name), "an older shortcut of that name");
    WriteText(desktop.shortcut("Play Vorthane"), "a shortcut of the launchers before");

    PostMessageW(launcher.window(), WM_SYSCOMMAND, IDM_CREATE_SHORTCUT, 0);
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_NE(message.text.find("\"" + name + "\" is on your desktop"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find(" on 10.0.0.2 for player ID 16581375;"), std::string::npos) << message.text;
    Dismiss(message);

    for (int i = 0; i < 4; ++i) EXPECT_EQ(folder_.ConfigValue(kAddressEntries[i]), parts[i]) << "saved first";
    EXPECT_EQ(folder_.ConfigValue(kPlayerIdEntry), "16581375") << "the player ID as Launch would save it";
    EXPECT_EQ(folder_.ConfigValue({"Quillmarsh Launcher", "Server 1"}), "10.0.0.2 16581375") << "and its server remembered";
    EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), "16581375");
    const ShortcutFields shortcut = ReadShortcut(desktop.shortcut(name));
    EXPECT_EQ(shortcut.program, folder_.exe());
    EXPECT_EQ(shortcut.arguments, "/launch 10.0.0.2 16581375");
    EXPECT_EQ(shortcut.folder, folder_.home());
    EXPECT_EQ(shortcut.icon, folder_.exe());
    EXPECT_EQ(shortcut.iconIndex, 0);
    EXPECT_EQ(shortcut.description, "Launches Vorthane on 10.0.0.2") << "the address the shortcut launches to";
    EXPECT_EQ(ReadText(desktop.shortcut("Play Vorthane")), "a shortcut of the launchers before") << "left as it is";
    EXPECT_TRUE(IsWindowVisible(launcher.window())) << "the window stays open";
}

// What the menu refuses it says why, and no shortcut is made: the same checks as Launch.
TEST_F(OneClickTest, SystemMenuRefusesWhatLaunchWouldRefuse) {
    const TestDesktop desktop;
    Launcher& launcher = Open();
    launcher.SetField(IDC_SPINEDIT1, "Player: 98765");
    launcher.Settle();
    PostMessageW(launcher.window(), WM_SYSCOMMAND, IDM_CREATE_SHORTCUT, 0);
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_EQ(message.text, "Invalid player ID.");
    Dismiss(message);
    const std::vector<std::string> made = FilesIn(desktop.folder());
    EXPECT_TRUE(made.empty()) << "a shortcut is made: " << ::testing::PrintToString(made);
    EXPECT_EQ(folder_.ConfigValue(kPlayerIdEntry), "1234") << "nothing is saved";
}

// Opens a shortcut as Explorer does; false when the shell could not.
bool OpenAsTheShellDoes(const std::string& path) {
    const std::wstring shortcut = Widen(path);
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    open.fMask = SEE_MASK_FLAG_NO_UI;  // a shortcut that starts nothing fails here, without a box to dismiss
    open.lpFile = shortcut.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&open)) return true;
    ADD_FAILURE() << "error " << GetLastError();
    return false;
}

// Makes the shortcut of the server the launcher's window shows, from its system menu.
void MakeShortcut(Launcher& launcher) {
    PostMessageW(launcher.window(), WM_SYSCOMMAND, IDM_CREATE_SHORTCUT, 0);
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_NE(message.text.find("is on your desktop"), std::string::npos) << message.text;
    Dismiss(message);
}

// What the client a shortcut launched found, once it ran with no launcher window and ended.
std::optional<std::string> LaunchedWithoutAWindow(const LauncherFolder& folder) {
    // The shell gives no handle of the program a shortcut starts: the launcher is watched by its
    // window's class, which no other program here has.
    bool shown = false;
    std::optional<std::string> found;
    WaitUntil([&] {
        shown = shown || FindWindowW(L"TForm1", nullptr) != nullptr;
        return (found = WaitForRecord(folder.record(), 0)).has_value();
    }, kPatienceMs, 5);
    EXPECT_TRUE(found) << "the client did not start";
    EXPECT_TRUE(WaitUntilEnded(folder.exe())) << "the launcher did not end";
    EXPECT_TRUE(WaitUntilEnded(folder.client())) << "the client did not end";
    EXPECT_FALSE(shown || FindWindowW(L"TForm1", nullptr)) << "the launcher showed its window";
    return found;
}

// Opened as Explorer opens it, the shortcut launches the game with no launcher window, from a
// launcher's folder of any name: one outside the ANSI code page too (Cyrillic under code page 1252).
TEST_F(OneClickTest, ShortcutRunAsTheShellRunsItLaunches) {
    for (const char* home : {"", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 \xD0\xA5"}) {  // "Игра Х"
        SCOPED_TRACE(home);
        const LauncherFolder folder(home);
        PrepareLastLaunch(folder, "play.example.org", "1234");
        const TestDesktop desktop;
        {
            Launcher launcher(folder);
            launcher.WaitForWindow();
            MakeShortcut(launcher);
        }
        const std::string shortcut = desktop.shortcut("Play Vorthane on 10.0.0.1");
        ASSERT_TRUE(Exists(shortcut));
        EXPECT_TRUE(SameFile(ReadShortcut(shortcut).program, folder.exe()))
            << "the shortcut names the launcher, by its long path or its short one";

        const EnvironmentValue recording(kRecordVariable, folder.record());
        ASSERT_TRUE(OpenAsTheShellDoes(shortcut));
        ASSERT_TRUE(LaunchedWithoutAWindow(folder));
        ExpectLaunched(folder);
    }
}

// Each server has its shortcut, which launches it with its player ID, saves it as a Launch does
// and moves it to the top of the list; making one again replaces only that server's.
TEST_F(OneClickTest, TwoServersGiveTwoShortcutsEachLaunchingItsServer) {
    const TestDesktop desktop;
    {
        Launcher& launcher = Open();
        MakeShortcut(launcher);  // 10.0.0.1, player 1234
        const char* parts[] = {"10", "9", "9", "9"};
        for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
        launcher.SetField(IDC_SPINEDIT1, "55");
        launcher.Settle();
        MakeShortcut(launcher);
        MakeShortcut(launcher);  // again: the same file
        PostMessageW(launcher.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(launcher.WaitForExit());
    }
    std::vector<std::string> shortcuts = FilesIn(desktop.folder());
    std::erase_if(shortcuts, [](const std::string& name) { return !name.ends_with(".lnk"); });  // Wine adds .desktop files
    EXPECT_EQ(std::set<std::string>(shortcuts.begin(), shortcuts.end()),
              (std::set<std::string>{"Play Vorthane on 10.0.0.1.lnk", "Play Vorthane on 10.9.9.9.lnk"}));
    EXPECT_EQ(ReadShortcut(desktop.shortcut("Play Vorthane on 10.9.9.9")).arguments, "/launch 10.9.9.9 55");

    const EnvironmentValue recording(kRecordVariable, folder_.record());
    for (const auto& [server, player, bytes] :
         {std::tuple{"10.0.0.1", "1234", std::vector<uint8_t>{0xD2, 0x04, 0, 0}},
          std::tuple{"10.9.9.9", "55", std::vector<uint8_t>{55, 0, 0, 0}}}) {
        SCOPED_TRACE(server);
        DeleteFileA(folder_.record().c_str());
        ASSERT_TRUE(OpenAsTheShellDoes(desktop.shortcut(std::string("Play Vorthane on ") + server)));
        const std::optional<std::string> found = LaunchedWithoutAWindow(folder_);
        ASSERT_TRUE(found);
        const std::string sites = std::string(server) + " " + server + " " + server;
        EXPECT_EQ(RecordValue(*found, "sites"), sites);
        EXPECT_EQ(RecordValue(*found, "player"), player);
        EXPECT_EQ(ReadBytes(folder_.player()), bytes);
        EXPECT_EQ(folder_.ConfigValue(kPlayerIdEntry), player) << "saved as a Launch saves";
        EXPECT_EQ(folder_.ConfigValue({"Quillmarsh Launcher", "Server 1"}), std::string(server) + " " + player)
            << "its server first in the list";
    }
    EXPECT_EQ(folder_.ConfigValue({"Quillmarsh Launcher", "Server 2"}), "10.0.0.1 1234") << "the other, after it";
}

// Player ID 0 makes a new player by deleting player.dat: once, in the window, the player watching.
// A shortcut is never made for it, and one an earlier launcher made opens the window, which says
// so, with the field empty and nothing changed.
TEST_F(OneClickTest, PlayerIdZeroIsNeitherPutInAShortcutNorLaunchedByOne) {
    const TestDesktop desktop;
    const std::string config = ReadText(folder_.config());
    {
        Launcher& launcher = Open();
        launcher.SetField(IDC_SPINEDIT1, "0");
        launcher.Settle();
        PostMessageW(launcher.window(), WM_SYSCOMMAND, IDM_CREATE_SHORTCUT, 0);
        const ShownMessage message = launcher.WaitForMessage();
        EXPECT_EQ(message.text.substr(0, message.text.find('\n')), "Could not make the desktop shortcut.");
        EXPECT_NE(message.text.find("A shortcut would do that at every launch."), std::string::npos) << message.text;
        EXPECT_NE(message.text.find("choose \"Create a desktop shortcut\" again"), std::string::npos) << message.text;
        Dismiss(message);
        std::vector<std::string> made = FilesIn(desktop.folder());
        EXPECT_TRUE(made.empty()) << "a shortcut is made: " << ::testing::PrintToString(made);
        PostMessageW(launcher.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(launcher.WaitForExit());
    }
    EXPECT_EQ(ReadText(folder_.config()), config) << "nothing is saved";

    Launcher launcher(folder_, "/launch 10.9.8.7 0");
    launcher.WaitForWindow();
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_EQ(message.text.substr(0, message.text.find('\n')), "A new player is made with Launch in this window.");
    Dismiss(message);
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT2), "10") << "the shortcut's server";
    EXPECT_EQ(launcher.Field(IDC_EDIT3), "7");
    EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), "") << "Launch refuses until the player sets an ID";
    CloseChangingNothing(launcher, config, client_);
}

// A shortcut's server is taken as strictly as config.ini's values: anything else opens the window,
// filled as start-up fills it, with the message and its cause, and nothing changes.
TEST_F(OneClickTest, ShortcutWithAServerTheLauncherCannotTakeOpensTheWindowAndChangesNothing) {
    const struct {
        const char* arguments;
        const char* message;  // how it begins
    } cases[] = {
        {"/launch 10.0.0 1234", "Invalid server IP address.\nThe shortcut names the server IP address \"10.0.0\""},
        {"/launch 10.0.0.300 1234", "Invalid server IP address."},
        {"/launch 10.0.0.2 -5", "Invalid player ID.\nThe shortcut names the player ID \"-5\""},
        {"/launch 10.0.0.2 12a", "Invalid player ID."},
        {"/launch 10.0.0.2", "Invalid shortcut.\nAfter /launch, a shortcut names"},
        {"/launch 10.0.0.2 1234 play.example.org more", "Invalid shortcut."},
        {"/launch 10.0.0.2 1234 \"\"", "Invalid shortcut.\nThe shortcut names a server domain name"},
    };
    const std::string config = ReadText(folder_.config());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        DeleteFileA(folder_.record().c_str());
        Launcher launcher(folder_, c.arguments);
        launcher.WaitForWindow();
        const ShownMessage message = launcher.WaitForMessage();
        EXPECT_EQ(message.text.substr(0, std::string(c.message).size()), c.message) << message.text;
        Dismiss(message);
        EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT2), "10") << "filled from config.ini";
        EXPECT_EQ(launcher.Field(IDC_EDIT3), "1");
        EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), "1234");
        CloseChangingNothing(launcher, config, client_);
    }
}

}  // namespace
