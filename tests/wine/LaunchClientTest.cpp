#include <gtest/gtest.h>

#include "support/TestFiles.h"
#include "support/TestProcess.h"
#include "core/LaunchClient.h"
#include "core/OriginalClient.h"
#include "rules/OriginalRecord.h"
#include "rules/LaunchFailure.h"
#include "rules/Messages.h"
#include "core/SettingsFile.h"

namespace {

constexpr unsigned kClientStartMs = 30000;
constexpr unsigned kNoStartMs = 1500;  // how long a client that must not start is given to show up anyway

// Runs the launch sequence against the demo client in a fresh folder, with config.ini beside
// the test exe, and reads what the started client recorded.
class LaunchClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeleteFileA(SettingsFilePath().c_str());
        settings_.ClientPath = dir_ / "client.exe";
        settings_.Address = {{"10", "0", "0", "1"}};
        settings_.DomainName = "play.example.org";
        settings_.PlayerId = 1234;
    }
    void TearDown() override { DeleteFileA(SettingsFilePath().c_str()); }

    std::optional<std::string> Launch() {
        SetEnvironmentVariableA(kRecordVariable, record_.c_str());
        std::optional<std::string> message = LaunchClient(settings_, true, {}).message;
        SetEnvironmentVariableA(kRecordVariable, nullptr);
        return message;
    }

    // A failed step's message: the first line the player knows, then a cause that holds `words`.
    static void ExpectFailure(const std::optional<std::string>& message, const char* firstLine, const std::string& words) {
        ASSERT_TRUE(message) << "the launch went through";
        const size_t lineEnd = message->find('\n');
        EXPECT_EQ(message->substr(0, lineEnd), firstLine);
        ASSERT_NE(lineEnd, std::string::npos) << "no cause in \"" << *message << '"';
        EXPECT_NE(message->find(words, lineEnd), std::string::npos) << *message;
    }

    // Nothing of the launch is written: no settings, the client and player.dat as they were.
    void ExpectNothingWritten(const std::vector<uint8_t>& client, const std::optional<std::vector<uint8_t>>& player) {
        EXPECT_FALSE(Exists(SettingsFilePath())) << "config.ini must not be written";
        if (!client.empty()) {
            EXPECT_TRUE(ReadBytes(settings_.ClientPath) == client);
        }
        if (player) {
            EXPECT_EQ(ReadBytes(player_), *player);
        } else {
            EXPECT_FALSE(Exists(player_));
        }
    }

    void ExpectNotStarted() { EXPECT_FALSE(WaitForRecord(record_, kNoStartMs)) << "the client must not start"; }

    TempDir dir_;
    TempDir appData_;
    EnvironmentValue localAppData_{"LOCALAPPDATA", appData_.path()};
    const std::string player_ = dir_ / "player.dat";
    const std::string record_ = dir_ / "record.txt";
    LauncherSettings settings_;
};

TEST_F(LaunchClientTest, SavesPatchesWritesPlayerFileAndStartsTheClient) {
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    settings_.Address.parts[0] = "$0A";  // saved as typed, patched as converted

    EXPECT_EQ(Launch(), std::nullopt);

    EXPECT_EQ(LoadSettings(), settings_);
    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == WithAddress(original, {10, 0, 0, 1}));
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{0xD2, 0x04, 0x00, 0x00}));

    const std::optional<std::string> record = WaitForRecord(record_, kClientStartMs);
    ASSERT_TRUE(record) << "the client did not start";
    EXPECT_EQ(RecordValue(*record, "exe"), settings_.ClientPath);
    EXPECT_EQ(RecordValue(*record, "sites"), "10.0.0.1 10.0.0.1 10.0.0.1");
    EXPECT_EQ(RecordValue(*record, "player"), "1234");
    EXPECT_EQ(RecordValue(*record, "command"), "\"" + settings_.ClientPath + "\"") << "no arguments";
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    EXPECT_EQ(RecordValue(*record, "cwd"), cwd) << "the client inherits the launcher's current directory";
}

TEST_F(LaunchClientTest, PlayerIdZeroDeletesThePlayerFileAndStillStarts) {
    CopyDemoClient(settings_.ClientPath);
    WriteBytes(player_, {9, 0, 0, 0});
    settings_.PlayerId = 0;

    EXPECT_EQ(Launch(), std::nullopt);

    EXPECT_FALSE(Exists(player_));
    const std::optional<std::string> record = WaitForRecord(record_, kClientStartMs);
    ASSERT_TRUE(record) << "the client did not start";
    EXPECT_EQ(RecordValue(*record, "player"), "none");
    EXPECT_EQ(LoadSettings().PlayerId, 0);
}

TEST_F(LaunchClientTest, AddressThatDoesNotFitAByteWritesNothing) {
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    WriteBytes(player_, {9, 0, 0, 0});
    for (const char* text : {"", "7 ", "1.5", "abc", "-$1", "\t1", "256", "300", "-1"}) {
        settings_.Address.parts[2] = text;
        EXPECT_EQ(Launch(), Messages::kInvalidAddress) << '"' << text << '"';
        ExpectNothingWritten(original, std::vector<uint8_t>{9, 0, 0, 0});
    }
    ExpectNotStarted();
}

TEST_F(LaunchClientTest, ChecksRunAddressFirstThenPathThenExistence) {
    struct {
        const char* address;
        const char* path;
        const char* message;
    } cases[] = {
        {"x", "C:\\Games\\game.exe", Messages::kInvalidAddress},
        {"x", "", Messages::kInvalidAddress},
        {"1", "C:\\Games\\game.exe", Messages::kInvalidClientPath},
        {"1", "C:\\Games\\client.exe ", Messages::kInvalidClientPath},
        {"1", "", Messages::kInvalidClientPath},
        {"1", "Z:\\no such folder\\client.exe", Messages::kClientNotFound},
        // Windows opens its console for this name, never a file: nothing can be read or written.
        {"1", "C:\\Games\\CON.client.exe",
         "Invalid path to client.exe.\nWindows takes a file named CON.client.exe for its device CON, so the launcher "
         "cannot open it. Rename the client, or choose the game's own client.exe."},
    };
    for (const auto& c : cases) {
        settings_.Address.parts[0] = c.address;
        settings_.ClientPath = c.path;
        EXPECT_EQ(Launch(), c.message) << c.address << " / " << c.path;
        EXPECT_FALSE(Exists(SettingsFilePath())) << c.address << " / " << c.path;
    }
}

// A client path saved in the "\\?\" form reaches every file the launch writes: the client, the
// record beside it and player.dat, whose path rule doubles a separator that form keeps.
TEST_F(LaunchClientTest, ClientPathInTheLongFormReachesEveryFile) {
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    const std::string plain = settings_.ClientPath;
    settings_.ClientPath = "\\\\?\\" + plain;

    EXPECT_EQ(Launch(), std::nullopt);

    const std::optional<std::string> found = WaitForRecord(record_, kClientStartMs);
    ASSERT_TRUE(found) << "the client did not start";
    EXPECT_EQ(RecordValue(*found, "player"), "1234");
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{0xD2, 0x04, 0x00, 0x00}));
    EXPECT_TRUE(ReadBytes(plain) == WithAddress(original, {10, 0, 0, 1}));
    EXPECT_TRUE(Exists(plain + ".original"));
    EXPECT_TRUE(WaitUntilEnded(plain));
}

TEST_F(LaunchClientTest, MissingClientOrFolderInItsPlaceIsNotFound) {
    EXPECT_EQ(Launch(), Messages::kClientNotFound);
    ExpectNothingWritten({}, std::nullopt);

    ASSERT_TRUE(CreateDirectoryA(settings_.ClientPath.c_str(), nullptr));
    EXPECT_EQ(Launch(), Messages::kClientNotFound);
    ExpectNothingWritten({}, std::nullopt);
}

TEST_F(LaunchClientTest, ClientTooShortIsRefusedAndLeftByteForByte) {
    const std::vector<uint8_t> shortClient(205376, 0x90);
    WriteBytes(settings_.ClientPath, shortClient);
    WriteBytes(player_, {9, 0, 0, 0});

    ExpectFailure(Launch(), Messages::kInvalidClientPath, "client.exe failed: the file is too short to be the game's client");

    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == shortClient);
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{9, 0, 0, 0}));
    EXPECT_EQ(LoadSettings(), settings_) << "the settings are saved before the patch";
    ExpectNotStarted();
}

TEST_F(LaunchClientTest, RunningClientKeepsSettingsSavedAndFilesUntouched) {
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    RunningProcess running(settings_.ClientPath);

    ExpectFailure(Launch(), Messages::kInvalidClientPath,
                  "Writing the server address into client.exe failed: client.exe is in use by another program. Is the "
                  "game running?");

    running.Stop();
    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == original);
    EXPECT_FALSE(Exists(player_));
    EXPECT_EQ(LoadSettings(), settings_);
}

TEST_F(LaunchClientTest, ReadOnlyClientKeepsSettingsSavedAndFilesUntouched) {
    if (!ReadOnlyIsEnforced()) GTEST_SKIP() << "Wine ignores the read-only attribute for root: run as an unprivileged user";
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    SetReadOnly(settings_.ClientPath, true);

    ExpectFailure(Launch(), Messages::kInvalidClientPath,
                  "client.exe failed: Windows denied access to client.exe in " + dir_.path() + ". The file may be read-only");

    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == original);
    EXPECT_FALSE(Exists(player_));
    EXPECT_EQ(LoadSettings(), settings_);
    ExpectNotStarted();
}

// Whether the launch would write player.dat or delete it (player ID 0), a player.dat it cannot
// change stops it: the client would otherwise start with the old player.
TEST_F(LaunchClientTest, ReadOnlyPlayerFileStopsTheLaunchAndLeavesTheGameFilesAsTheyWere) {
    if (!ReadOnlyIsEnforced()) GTEST_SKIP() << "Wine ignores the read-only attribute for root: run as an unprivileged user";
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    for (const int32_t playerId : {1234, 0}) {
        SCOPED_TRACE(playerId);
        settings_.PlayerId = playerId;
        if (Exists(player_)) SetReadOnly(player_, false);
        WriteBytes(player_, {9, 0, 0, 0});
        SetReadOnly(player_, true);

        ExpectFailure(Launch(), Messages::kInvalidClientPath,
                      "Writing player.dat failed: Windows denied access to player.dat in " + dir_.path() +
                          ". The file may be read-only, or the folder may need other rights. The game's files were "
                          "left as they were.");

        EXPECT_TRUE(ReadBytes(settings_.ClientPath) == original) << "the client is put back byte for byte";
        EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{9, 0, 0, 0}));
        EXPECT_EQ(LoadSettings(), settings_) << "config.ini keeps the values saved";
    }
    ExpectNotStarted();
}

// With no copy of the record of the client's original that can be read, the launch stops before
// the client is written, and says which file it is and what the player can still do.
TEST_F(LaunchClientTest, NoReadableRecordOfTheOriginalStopsTheLaunch) {
    CopyDemoClient(settings_.ClientPath);
    ASSERT_EQ(Launch(), std::nullopt);
    ASSERT_TRUE(WaitForRecord(record_, kClientStartMs)) << "the first launch did not start the client";
    ASSERT_TRUE(WaitUntilEnded(settings_.ClientPath));
    DeleteFileA(record_.c_str());
    const std::string kept = settings_.ClientPath + ".original";
    std::vector<uint8_t> damaged = ReadBytes(kept);
    damaged.resize(40);
    WriteBytes(kept, damaged);
    ASSERT_TRUE(DeleteFileA(FallbackRecordPath(settings_.ClientPath).c_str()));
    const std::vector<uint8_t> client = ReadBytes(settings_.ClientPath);
    settings_.Address.parts[3] = "2";

    ExpectFailure(Launch(), Messages::kInvalidClientPath,
                  DamagedRecordCause(kept));

    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == client);
    EXPECT_EQ(ReadBytes(kept), damaged);
    ExpectNotStarted();
}

// Asked to delete player.dat in a folder where the player may not delete files, Wine says it did
// and leaves the file; Windows does so too for a file another program holds. The old player would
// start with the game: the step fails, and the client is put back.
TEST_F(LaunchClientTest, PlayerFileThatStaysAfterItsDeleteStopsTheLaunch) {
    if (!ReadOnlyIsEnforced()) GTEST_SKIP() << "Wine ignores the folder's rights for root: run as an unprivileged user";
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    WriteBytes(player_, {9, 0, 0, 0});
    settings_.PlayerId = 0;
    {
        const WritingDenied denied(dir_.path());
        ExpectFailure(Launch(), Messages::kInvalidClientPath,
                      "Writing player.dat failed: Windows denied access to player.dat in " + dir_.path() +
                          ". The file may be read-only, or the folder may need other rights. The game's files were "
                          "left as they were.");
    }
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{9, 0, 0, 0}));
    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == original) << "the client is put back byte for byte";
    ExpectNotStarted();
}

TEST_F(LaunchClientTest, PathWithSpacesNeverStartsAnotherProgram) {
    TempDir parent;
    const std::string games = parent / "My Games";
    ASSERT_TRUE(CreateDirectoryA(games.c_str(), nullptr));
    settings_.ClientPath = games + "\\client.exe";
    CopyDemoClient(settings_.ClientPath);
    CopyDemoClient(parent / "My.exe");  // the decoy an unquoted command line would start

    EXPECT_EQ(Launch(), std::nullopt);

    const std::optional<std::string> record = WaitForRecord(record_, kClientStartMs);
    ASSERT_TRUE(record) << "the client did not start";
    EXPECT_EQ(RecordValue(*record, "exe"), settings_.ClientPath);
}

TEST_F(LaunchClientTest, ClientThatCannotBeStartedLeavesTheGameFilesAsTheyWere) {
    const std::vector<uint8_t> notAProgram(300 * 1024, 'z');
    const struct {
        const char* what;
        std::optional<std::vector<uint8_t>> player;  // player.dat before the launch; none: no file
    } cases[] = {{"player.dat there", std::vector<uint8_t>{9, 0, 0, 0, 7}}, {"no player.dat", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(settings_.ClientPath, notAProgram);
        DeleteFileA(player_.c_str());
        if (c.player) WriteBytes(player_, *c.player);

        ExpectFailure(Launch(), Messages::kClientNotStarted,
                      "Starting client.exe failed: the file is not a program Windows can run. Choose the game's own "
                      "client.exe. The game's files were left as they were.");

        EXPECT_EQ(LoadSettings(), settings_) << "config.ini keeps the values saved";
        EXPECT_TRUE(ReadBytes(settings_.ClientPath) == notAProgram) << "the client is put back byte for byte";
        if (c.player) {
            EXPECT_EQ(ReadBytes(player_), *c.player);
        } else {
            EXPECT_FALSE(Exists(player_)) << "the player.dat the launch made is gone again";
        }
    }
}

TEST_F(LaunchClientTest, RecordThatCannotBeWrittenRefusesTheLaunchWithNothingChanged) {
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    WriteBytes(player_, {9, 0, 0, 0});
    // Beside the client, the name is taken by the player's own copy; in the local application data,
    // the launcher's folder cannot be made.
    const std::string copy = settings_.ClientPath + ".original";
    CopyDemoClient(copy);
    WriteText(appData_ / "Quillmarsh Launcher", "not a folder");

    ExpectFailure(Launch(), Messages::kInvalidClientPath,
                  "Keeping the original server address of client.exe failed: a file named client.exe.original in " +
                      dir_.path() + " is not the launcher's, and it is never written over.");

    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == original);
    EXPECT_TRUE(ReadBytes(copy) == original) << "the player's copy is untouched";
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{9, 0, 0, 0}));
    EXPECT_EQ(ReadText(appData_ / "Quillmarsh Launcher"), "not a folder");
    ExpectNotStarted();
}

TEST_F(LaunchClientTest, LargeClientIsPatchedAtItsTwelveBytesAndStarts) {
    CopyDemoClient(settings_.ClientPath);
    constexpr uint64_t kLarge = 300ull << 20;
    ExtendFile(settings_.ClientPath, kLarge);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);

    EXPECT_EQ(Launch(), std::nullopt);

    EXPECT_EQ(FileSize(settings_.ClientPath), kLarge);
    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == WithAddress(original, {10, 0, 0, 1}));
    const std::optional<std::string> record = WaitForRecord(record_, kClientStartMs);
    ASSERT_TRUE(record) << "the client did not start";
    EXPECT_EQ(RecordValue(*record, "server"), "10.0.0.1");
}

// Launches that meet another launcher's lock. The test command never runs these again on failure:
// an intermittent failure here is the fault they exist to catch.
class ConcurrentLaunchLockTest : public LaunchClientTest {};

TEST_F(ConcurrentLaunchLockTest, LockHeldByAnotherLauncherRefusesAfterItsWaitWithNothingWritten) {
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    const LockHolder other;

    EXPECT_EQ(Launch(), AnotherLaunchMessage(kRetryLaunch));

    ExpectNothingWritten(original, std::nullopt);
    ExpectNotStarted();
}

TEST_F(ConcurrentLaunchLockTest, LockOfALauncherThatWasKilledIsTakenOver) {
    CopyDemoClient(settings_.ClientPath);
    LockHolder other;
    other.Kill();

    EXPECT_EQ(Launch(), std::nullopt);

    ASSERT_TRUE(WaitForRecord(record_, kClientStartMs)) << "the client did not start";
}

// The test command mounts a small tmpfs for this and names it in QUILLMARSH_FULL_DISK.
std::string FullDiskFolder() {
    char path[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("QUILLMARSH_FULL_DISK", path, sizeof path);
    return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

// Fills what is left of the disk under `folder`.
void FillDisk(const std::string& folder) {
    Win32Handle filler(CreateFileA((folder + "\\filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(filler.valid());
    std::vector<uint8_t> chunk(4096, 0xFF);
    DWORD written = 0;
    while (WriteFile(filler.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &written, nullptr) && written > 0) {
    }
    while (WriteFile(filler.get(), chunk.data(), 1, &written, nullptr) && written > 0) {
    }
}

TEST_F(LaunchClientTest, ClientOnAFullDiskIsPatchedInPlace) {
    const std::string disk = FullDiskFolder();
    if (disk.empty()) GTEST_SKIP() << "QUILLMARSH_FULL_DISK names no small disk to fill";
    TempDir full(disk);
    settings_.ClientPath = full / "client.exe";
    CopyDemoClient(settings_.ClientPath);
    const std::vector<uint8_t> original = ReadBytes(settings_.ClientPath);
    FillDisk(full.path());

    // No record fits beside the client on the full disk: it goes to the local application data.
    // player.dat cannot be written there: the client is put back, whole, and not started;
    // no player.dat is left that start-up would read short.
    ExpectFailure(Launch(), Messages::kInvalidClientPath,
                  "Writing player.dat failed: the disk is full. Free some space on it and press Launch again. The "
                  "game's files were left as they were.");
    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == original);
    EXPECT_FALSE(Exists(player_)) << "a player.dat that could not be written whole is left";
    EXPECT_FALSE(Exists(settings_.ClientPath + ".original"));
    const std::string fallback = FallbackRecordPath(settings_.ClientPath);
    EXPECT_EQ(fallback.find(appData_.path()), 0u) << fallback;
    EXPECT_EQ(FileSize(fallback), kOriginalRecordSize) << "the record is kept in the local application data";

    // Without a player file to write, the launch goes through.
    settings_.PlayerId = 0;
    settings_.Address.parts[3] = "2";
    EXPECT_EQ(Launch(), std::nullopt);
    EXPECT_TRUE(ReadBytes(settings_.ClientPath) == WithAddress(original, {10, 0, 0, 2}));
    const std::optional<std::string> record = WaitForRecord(record_, kClientStartMs);
    ASSERT_TRUE(record) << "the client did not start";
    EXPECT_EQ(RecordValue(*record, "server"), "10.0.0.2");
}

}  // namespace
