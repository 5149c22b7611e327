#include <gtest/gtest.h>

#include "support/TestFiles.h"
#include "rules/RunErrors.h"
#include "core/SettingsFile.h"

namespace {

// config.ini lives beside the running exe, here the test exe; each test starts without one.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteFileA(path_.c_str());
        RemoveTree(path_);  // one test puts a folder in its place
        for (const char* ending : {".new", ".kept", ".kept-2"}) DeleteFileA((path_ + ending).c_str());
    }
    void TearDown() override { SetUp(); }
    const std::string path_ = SettingsFilePath();
};

LauncherSettings Sample() {
    return {.ClientPath = "C:\\My Games\\Vorthane\\client.exe",
            .Address = {{"$7F", "0", "300", "abc"}},
            .DomainName = "play.example.org",
            .PlayerId = 16581375};
}

TEST_F(SettingsFile, LivesBesideTheLauncherWhateverTheCurrentDirectory) {
    EXPECT_EQ(path_, BinDir() + "\\config.ini");
    TempDir elsewhere;
    char previous[MAX_PATH];
    GetCurrentDirectoryA(sizeof previous, previous);
    SetCurrentDirectoryA(elsewhere.path().c_str());
    EXPECT_EQ(SettingsFilePath(), path_);
    SetCurrentDirectoryA(previous);
}

TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsNotCreated) {
    EXPECT_EQ(LoadSettings(), LauncherSettings{});
    EXPECT_FALSE(Exists(path_));
}

TEST_F(SettingsFile, SavedValuesLoadBackAsTyped) {
    SaveSettings(Sample(), {});
    EXPECT_EQ(LoadSettings(), Sample());
}

TEST_F(SettingsFile, WritesFourSectionsWithReadableKeysInOrder) {
    SaveSettings(Sample(), {});
    const std::string text = ReadText(path_);
    const char* lines[] = {"[Path to client.exe]", "Path to client.exe=C:\\My Games\\Vorthane\\client.exe",
                           "[Server IP address]",  "Part 1=$7F",
                           "Part 2=0",             "Part 3=300",
                           "Part 4=abc",           "[Server domain name]",
                           "Server domain name=play.example.org", "[Player ID]",
                           "Player ID=16581375"};
    size_t at = 0;
    for (const char* line : lines) {
        size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\nin:\n" << text;
        at = found + strlen(line);
    }
}

// The launcher's own section holds whether the address came from the name and the remembered
// servers; a config.ini of launchers before has none, and reads as before.
TEST_F(SettingsFile, RemembersItsServersInASectionOfItsOwn) {
    WriteText(path_, "[Path to client.exe]\r\nPath to client.exe=C:\\Games\\client.exe\r\n[Player ID]\r\nPlayer ID=5\r\n");
    const SavedSettings before = LoadSettingsAndServers();
    EXPECT_TRUE(before.servers.empty());
    EXPECT_FALSE(before.settings.AddressFromDomainName);
    EXPECT_EQ(before.settings.ClientPath, "C:\\Games\\client.exe");

    LauncherSettings settings = Sample();
    settings.AddressFromDomainName = true;
    const std::vector<RememberedServer> servers = {{{10, 0, 0, 1}, "play.example.org", 5},
                                                   {{192, 168, 1, 10}, "", 16581375},
                                                   {{10, 0, 0, 2}, "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0.example", 7}};
    SaveSettings(settings, servers);
    const SavedSettings after = LoadSettingsAndServers();
    EXPECT_EQ(after.settings, settings);
    EXPECT_EQ(after.servers, servers);
    char value[64];
    GetPrivateProfileStringA("Quillmarsh Launcher", "Server 1", "", value, sizeof value, path_.c_str());
    EXPECT_STREQ(value, "10.0.0.1 5 play.example.org") << "as any reader of the file finds it";
    GetPrivateProfileStringA("Quillmarsh Launcher", "Address looked up from the domain name", "", value, sizeof value,
                             path_.c_str());
    EXPECT_STREQ(value, "yes");

    SaveSettings(Sample(), {servers[1]});
    EXPECT_EQ(LoadSettingsAndServers().servers, std::vector<RememberedServer>{servers[1]}) << "entries gone are gone";
    EXPECT_FALSE(LoadSettings().AddressFromDomainName);

    // An entry changed by hand into something the launcher never writes is left out.
    WritePrivateProfileStringA("Quillmarsh Launcher", "Server 2", "10.0.0.300 1", path_.c_str());
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path_.c_str());
    EXPECT_EQ(LoadSettingsAndServers().servers, std::vector<RememberedServer>{servers[1]});
}

TEST_F(SettingsFile, PlayerIdFollowsTheIntegerRule) {
    struct {
        const char* text;
        int32_t id;
    } cases[] = {{"0x10", 16}, {"$FF", 255}, {"abc", 0}, {"", 0}, {"-5", -5}, {"99999999", 99999999}, {"1.5", 0}};
    for (const auto& c : cases) {
        WriteText(path_, std::string("[Player ID]\r\nPlayer ID=") + c.text + "\r\n");
        EXPECT_EQ(LoadSettings().PlayerId, c.id) << '"' << c.text << '"';
    }
}

TEST_F(SettingsFile, SavingKeepsOtherSectionsAndKeys) {
    WriteText(path_, "[Player ID]\r\nPlayer ID=5\r\nNote=kept\r\n[Other]\r\nKey=value\r\n");
    SaveSettings(Sample(), {});
    EXPECT_EQ(LoadSettings(), Sample());
    char value[64];
    GetPrivateProfileStringA("Other", "Key", "", value, sizeof value, path_.c_str());
    EXPECT_STREQ(value, "value");
    GetPrivateProfileStringA("Player ID", "Note", "", value, sizeof value, path_.c_str());
    EXPECT_STREQ(value, "kept");
}

TEST_F(SettingsFile, LongValuesComeBackCutTo2047Characters) {
    LauncherSettings s;
    s.DomainName = std::string(3000, 'd');
    SaveSettings(s, {});
    EXPECT_EQ(LoadSettings().DomainName, std::string(2047, 'd'));
}

TEST_F(SettingsFile, RefusedWriteRaisesUnableToWrite) {
    ASSERT_TRUE(CreateDirectoryA(path_.c_str(), nullptr));  // a folder in the file's place refuses every write
    try {
        SaveSettings(Sample(), {});
        FAIL() << "a refused write must raise";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path_);
    }
}

// A value outside ASCII rewrites config.ini in its Unicode form, keeping every entry and the file's
// attributes. A file that exists but cannot be read at that moment is never replaced by one that
// holds only the launcher's seven values: the save fails and the file stays the one it was.
TEST_F(SettingsFile, UnicodeRewriteKeepsEveryEntryAndNeverReplacesAFileItCannotRead) {
    LauncherSettings settings = Sample();
    settings.ClientPath = "C:\\Игры\\client.exe";
    WriteText(path_, "[Player ID]\r\nPlayer ID=5\r\n[Other]\r\nKey=value\r\n");
    ASSERT_TRUE(SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_HIDDEN));

    SaveSettings(settings, {});

    EXPECT_EQ(LoadSettings(), settings);
    char value[64];
    GetPrivateProfileStringA("Other", "Key", "", value, sizeof value, path_.c_str());
    EXPECT_STREQ(value, "value");
    EXPECT_TRUE(GetFileAttributesA(path_.c_str()) & FILE_ATTRIBUTE_HIDDEN) << "the rewrite lost the file's attributes";

    if (!ReadOnlyIsEnforced()) GTEST_SKIP() << "as root, Wine lets every file be read: run as an unprivileged user";
    ASSERT_TRUE(SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL));
    WriteText(path_, "[Other]\r\nKey=value\r\n");  // ANSI again, to be rewritten
    MakeUnreadable(path_);
    EXPECT_THROW(SaveSettings(settings, {}), EIniFileException);
    EXPECT_FALSE(CanRead(path_)) << "config.ini was replaced by a new file";
    // Wine deletes no file it cannot open, but lets one be moved over it.
    WriteText(path_ + ".gone", "");
    EXPECT_TRUE(MoveFileExA((path_ + ".gone").c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING));
}

// A save Windows could not finish once it had removed config.ini leaves the new copy beside it, the
// only copy there is. The next command that holds the lock (a save, a one click, a restore) keeps
// a copy of it aside for the player and takes it for config.ini: every other program's entry stays,
// and no copy kept before is written over. A copy beside a config.ini that is there is a save that
// stopped, made anew.
TEST_F(SettingsFile, CopyLeftWhereConfigIniIsGoneIsTakenAndACopyOfItKeptAside) {
    const std::string left = "[Player ID]\r\nPlayer ID=5\r\n[Other]\r\nKey=value\r\n";
    WriteText(path_ + ".new", left);
    const std::optional<SavedSettings> saved = LoadSavedSettings();
    ASSERT_TRUE(saved) << "config.ini is back";
    EXPECT_EQ(saved->settings.PlayerId, 5);
    EXPECT_FALSE(Exists(path_ + ".new"));
    EXPECT_EQ(ReadText(path_ + ".kept"), left) << "a copy is kept for the player";

    DeleteFileA(path_.c_str());
    WriteText(path_ + ".new", "[Other]\r\nKey=second\r\n");
    SaveSettings(Sample(), {});
    EXPECT_EQ(LoadSettings(), Sample());
    char value[64];
    GetPrivateProfileStringA("Other", "Key", "", value, sizeof value, path_.c_str());
    EXPECT_STREQ(value, "second") << "the save starts from what the copy holds";
    EXPECT_EQ(ReadText(path_ + ".kept"), left) << "the copy kept before stays";
    EXPECT_EQ(ReadText(path_ + ".kept-2"), "[Other]\r\nKey=second\r\n");

    WriteText(path_ + ".new", "a save that stopped");
    SaveSettings(Sample(), {});
    EXPECT_FALSE(Exists(path_ + ".new")) << "made anew, then moved into place";
    GetPrivateProfileStringA("Other", "Key", "", value, sizeof value, path_.c_str());
    EXPECT_STREQ(value, "second");
}

}  // namespace
