// Paths in any script, under any ANSI code page, and paths longer than 260 characters: Browse,
// Launch and the next start see exactly the file the player chose. ctest runs these under
// several locales (see CMakeLists.txt), which give Wine's ANSI code page.
#include "LauncherTest.h"

#include <windows.h>

#include <cstring>

#include "rules/ClientPatchSites.h"
#include "rules/ClientPath.h"

namespace {

// One folder name in each script the tests cover.
const char* const kFolderNames[] = {
    "Игры",          // Cyrillic: outside code page 1252
    "ゲーム",        // Japanese: outside 1252 and 1251
    "Café Jeux",     // accented Latin with a blank: 1252 has it, 1251 does not
    "Ğame ゲーム Игры",  // a mix that no single ANSI code page holds
};

constexpr AddressBytes kAddress{10, 7, 127, 3};

// A launcher in its own folder (and a game folder) of the given names, driven end to end.
class UnicodePathTest : public ::testing::Test {
protected:
    // Opens the launcher, browses to the client, types the address, the domain name and a player
    // ID, launches, and waits until the window has closed.
    void LaunchThroughTheWindow(const LauncherFolder& folder, const std::string& playerId,
                                const std::string& domainName = "") {
        Launcher launcher(folder);
        launcher.WaitForWindow();
        Click(launcher.Control(IDC_BUTTON1));
        ChooseFile(WaitForFileDialog(launcher.processId()), folder.client());
        launcher.Settle();
        ASSERT_EQ(launcher.Field(IDC_LABELEDEDIT1), folder.client()) << "Browse takes the path as it is";
        const char* parts[] = {"10", "7", "127", "3"};
        for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
        launcher.SetField(IDC_LABELEDEDIT3, domainName);
        launcher.SetField(IDC_SPINEDIT1, playerId);
        launcher.Settle();
        Click(launcher.Control(IDC_BUTTON2));
        ASSERT_TRUE(launcher.WaitForExit()) << "the window did not close";
    }

    // The client at `folder` was patched at exactly its twelve bytes, started from its own path,
    // and player.dat beside it holds `playerId`.
    void ExpectLaunched(const LauncherFolder& folder, const std::vector<uint8_t>& clientBefore, uint8_t playerId) {
        const std::optional<std::string> record = WaitForRecord(folder.record(), kPatienceMs);
        ASSERT_TRUE(record) << "the client did not start";
        EXPECT_EQ(RecordValue(*record, "sites"), "10.7.127.3 10.7.127.3 10.7.127.3");
        EXPECT_EQ(RecordValue(*record, "player"), std::to_string(playerId));
        EXPECT_EQ(ReadBytes(folder.client()), WithAddress(clientBefore, kAddress)) << "only the twelve sites change";
        EXPECT_EQ(ReadBytes(folder.player()), (std::vector<uint8_t>{playerId, 0, 0, 0}));
    }
};

// A copy of the demo client in folders nested under the game folder until its path is longer
// than 260 characters.
std::string DeepClient(const LauncherFolder& folder) {
    std::string deep = folder.game();
    while (deep.size() < 300) {
        deep += "\\a folder with a long name for the client";
        MakeFolder(deep);
    }
    const std::string client = deep + "\\client.exe";
    CopyDemoClient(client);
    return client;
}

// The code page this test process, and so the launcher it starts, runs under.
std::string CodePage() { return "code page " + std::to_string(GetACP()); }

// Each locale ctest runs these under names the code page it must give; a locale that is missing
// would silently give another.
TEST(UnicodePathLocale, RunsUnderTheCodePageItsLocaleGives) {
    char expected[16];
    const DWORD length = GetEnvironmentVariableA("QUILLMARSH_EXPECTED_CODE_PAGE", expected, sizeof expected);
    if (length == 0 || length >= sizeof expected) GTEST_SKIP() << "no locale named for this run";
    EXPECT_EQ(std::to_string(GetACP()), expected);
}

TEST_F(UnicodePathTest, ClientInAFolderOfAnyScriptIsBrowsedLaunchedAndRestored) {
    for (const char* name : kFolderNames) {
        SCOPED_TRACE(std::string("folder \"") + name + "\", " + CodePage());
        LauncherFolder folder("", name);
        CopyDemoClient(folder.client());
        const std::vector<uint8_t> before = ReadBytes(folder.client());
        ASSERT_NO_FATAL_FAILURE(LaunchThroughTheWindow(folder, "42"));
        ExpectLaunched(folder, before, 42);
        EXPECT_EQ(folder.ConfigValue(kClientPathEntry), folder.client());

        Launcher restarted(folder);
        restarted.WaitForWindow();
        EXPECT_EQ(restarted.Field(IDC_LABELEDEDIT1), folder.client()) << "the path comes back exactly";
        EXPECT_EQ(restarted.Field(IDC_LABELEDEDIT4), "42") << "player.dat is found beside the client";
    }
}

TEST_F(UnicodePathTest, LauncherInAFolderOutsideTheCodePageKeepsItsSettingsBesideIt) {
    SCOPED_TRACE(CodePage());
    LauncherFolder folder("Ğame ゲーム Игры", "game");
    CopyDemoClient(folder.client());
    const std::vector<uint8_t> before = ReadBytes(folder.client());
    ASSERT_NO_FATAL_FAILURE(LaunchThroughTheWindow(folder, "7"));
    ExpectLaunched(folder, before, 7);
    ASSERT_TRUE(Exists(folder.config())) << "config.ini is written beside the launcher";

    Launcher restarted(folder);
    restarted.WaitForWindow();
    EXPECT_EQ(restarted.Field(IDC_LABELEDEDIT1), folder.client());
    EXPECT_EQ(restarted.Field(kAddressFields[2]), "127");
}

TEST_F(UnicodePathTest, SettingsWithOtherTextAreStoredAsUnicodeAndKeepOtherEntries) {
    SCOPED_TRACE(CodePage());
    LauncherFolder folder("", "ゲーム");
    CopyDemoClient(folder.client());
    WriteText(folder.config(), "[Notes]\r\nKept=yes\r\n");
    ASSERT_NO_FATAL_FAILURE(LaunchThroughTheWindow(folder, "3", "サーバー.example"));
    const std::string saved = ReadText(folder.config());
    ASSERT_GE(saved.size(), 2u);
    EXPECT_EQ(saved.substr(0, 2), "\xFF\xFE") << "UTF-16LE with a byte-order mark";
    EXPECT_EQ(folder.ConfigValue(kClientPathEntry), folder.client());
    EXPECT_EQ(folder.ConfigValue(kDomainNameEntry), "サーバー.example");
    EXPECT_EQ(folder.ConfigValue({"Notes", "Kept"}), "yes") << "other entries survive the change of form";
}

TEST_F(UnicodePathTest, AsciiSettingsStayByteForByteAsTheAnsiProfileApiWritesThem) {
    LauncherFolder folder;
    CopyDemoClient(folder.client());
    ASSERT_NO_FATAL_FAILURE(LaunchThroughTheWindow(folder, "1234", "play.example.org"));
    // The same seven entries, in the same order, then the launcher's own section, through the ANSI
    // profile functions.
    TempDir reference;
    const std::string expected = reference / "config.ini";
    const std::pair<ConfigEntry, std::string> entries[] = {
        {kClientPathEntry, folder.client()}, {kAddressEntries[0], "10"}, {kAddressEntries[1], "7"},
        {kAddressEntries[2], "127"},         {kAddressEntries[3], "3"},  {kDomainNameEntry, "play.example.org"},
        {kPlayerIdEntry, "1234"},
        {{"Quillmarsh Launcher", "Address looked up from the domain name"}, "no"},
        {{"Quillmarsh Launcher", "Server 1"}, "10.7.127.3 1234"}};
    for (const auto& [entry, value] : entries)
        ASSERT_TRUE(WritePrivateProfileStringA(entry.section, entry.key, value.c_str(), expected.c_str()));
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, expected.c_str());
    EXPECT_EQ(ReadBytes(folder.config()), ReadBytes(expected));
}

TEST_F(UnicodePathTest, ClientPathLongerThan260CharactersIsLaunchedOrPlainlyRefused) {
    LauncherFolder folder;
    const std::string client = DeepClient(folder);
    const std::string deep(DirectoryPart(client));
    const std::vector<uint8_t> before = ReadBytes(client);
    folder.SetConfig(kClientPathEntry, client);

    Launcher launcher(folder);
    launcher.WaitForWindow();
    ASSERT_EQ(launcher.Field(IDC_LABELEDEDIT1), client);
    const char* parts[] = {"10", "7", "127", "3"};
    for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
    launcher.SetField(IDC_SPINEDIT1, "5");
    launcher.Settle();
    Click(launcher.Control(IDC_BUTTON2));

    if (std::optional<std::string> record = WaitForRecord(folder.record(), kPatienceMs)) {
        EXPECT_TRUE(launcher.WaitForExit()) << "the window closes once the client runs";
        EXPECT_EQ(RecordValue(*record, "sites"), "10.7.127.3 10.7.127.3 10.7.127.3");
        EXPECT_EQ(RecordValue(*record, "player"), "5");
        EXPECT_EQ(ReadBytes(client), WithAddress(before, kAddress));
        return;
    }
    // Where Windows cannot start a program at such a path, nothing is done and the message says why.
    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_EQ(message.text.substr(0, message.text.find('\n')), "Could not start client.exe.");
    EXPECT_NE(message.text.find("path"), std::string::npos) << message.text;
    EXPECT_EQ(ReadBytes(client), before) << "the client is left untouched";
    EXPECT_FALSE(Exists(deep + "player.dat"));
}

TEST_F(UnicodePathTest, BrowsingToAPathLongerThan260CharactersKeepsTheLauncherRunning) {
    LauncherFolder folder;
    const std::string client = DeepClient(folder);

    Launcher launcher(folder);
    launcher.WaitForWindow();
    Click(launcher.Control(IDC_BUTTON1));
    HWND dialog = WaitForFileDialog(launcher.processId());
    // Pasted, as a player would: the whole path, in one go.
    HWND nameBox = FileNameBox(dialog);
    SetText(nameBox, "");
    PutOnClipboard(client);
    PostMessageW(nameBox, WM_PASTE, 0, 0);
    Settle(nameBox);
    Click(GetDlgItem(dialog, IDOK));
    // The dialog takes the file, or says it cannot and stays open: the launcher lives on.
    WaitUntil([&] { return !IsWindow(dialog) || FindMessageBox(launcher.processId()).has_value(); }, 5000);
    if (IsWindow(dialog)) {
        if (auto message = FindMessageBox(launcher.processId())) Dismiss(*message);
        CancelFileDialog(dialog);
    }
    launcher.Settle();
    EXPECT_TRUE(IsWindow(launcher.window())) << "the launcher is still running";
    const std::string shown = launcher.Field(IDC_LABELEDEDIT1);
    EXPECT_TRUE(shown.empty() || shown == client) << shown;
}

// Under code page 1251 the ANSI form of "Café" is "Cafe": only the chosen client may change.
TEST_F(UnicodePathTest, CodePage1251_ChosenClientChangesAndItsLookalikeDoesNot) {
    if (GetACP() != 1251) GTEST_SKIP() << "runs under a Russian locale, not " << CodePage();
    LauncherFolder chosen("", "Café");
    const std::string lookalike = chosen.game().substr(0, chosen.game().size() - std::strlen("é")) + "e";
    MakeFolder(lookalike);
    CopyDemoClient(chosen.client());
    CopyDemoClient(lookalike + "\\client.exe");
    const std::vector<uint8_t> before = ReadBytes(chosen.client());
    ASSERT_NO_FATAL_FAILURE(LaunchThroughTheWindow(chosen, "9"));
    ExpectLaunched(chosen, before, 9);
    EXPECT_EQ(ReadBytes(lookalike + "\\client.exe"), before) << "the lookalike client is untouched";
    EXPECT_FALSE(Exists(lookalike + "\\player.dat"));
}

// A config.ini that an earlier launcher wrote in ANSI under code page 1252 reads as written.
TEST_F(UnicodePathTest, CodePage1252_ExistingAnsiSettingsWithAccentedLatinReadAsWritten) {
    if (GetACP() != 1252) GTEST_SKIP() << "runs under an English locale, not " << CodePage();
    LauncherFolder folder("", "Café");
    std::string ansiPath = folder.client();
    ansiPath.replace(ansiPath.find("é"), std::strlen("é"), "\xE9");
    WriteText(folder.config(), "[Path to client.exe]\r\nPath to client.exe=" + ansiPath +
                                   "\r\n[Server domain name]\r\nServer domain name=W\xFCrze.example\r\n");
    Launcher launcher(folder);
    launcher.WaitForWindow();
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), folder.client());
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT3), "Würze.example");
}

}  // namespace
