// A launcher killed at any instant leaves every file it keeps whole: config.ini holds one whole set
// of settings, player.dat, the client and each copy of the record are as they were or as they are
// meant to be, and /restore gives the original back byte for byte. The tests' build of the
// launcher runs each command once and copies, just before each change to a file (a write, a flush,
// a move, a delete), the files a kill then would leave (StopAtChange.h); each copy is checked as
// if the launcher had been killed there. Once in each command, the launcher is really stopped at a
// change, as abruptly as a kill, and leaves what that change's copy shows.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Launcher.h"
#include "StopAtChange.h"
#include "rules/OriginalRecord.h"
#include "ui/SystemMenu.h"
#include "win32/PathForms.h"
#include "win32/WidePath.h"

namespace {

constexpr ConfigEntry kOtherProgramsEntry{"Another program", "Its key"};

// The files of a folder, by name, but the launcher; nothing where there is no folder.
using FolderState = std::optional<std::map<std::string, std::vector<uint8_t>>>;
using Folders = std::array<FolderState, 3>;

// The names of the files of a folder that a command may change: not its folders nor the launcher.
std::vector<std::string> DataFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& name : FilesIn(folder)) {
        const DWORD attributes = GetFileAttributesW(WidePath(folder + "\\" + name).c_str());
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) && name != "QuillmarshLauncher.exe") names.push_back(name);
    }
    return names;
}

FolderState FolderFiles(const std::string& folder) {
    if (!Exists(folder)) return std::nullopt;
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::string& name : DataFilesIn(folder)) files[name] = ReadBytes(folder + "\\" + name);
    return files;
}
constexpr ConfigEntry kFromNameEntry{"Quillmarsh Launcher", "Address looked up from the domain name"};
constexpr ConfigEntry kServerEntries[] = {{"Quillmarsh Launcher", "Server 1"}, {"Quillmarsh Launcher", "Server 2"},
                                          {"Quillmarsh Launcher", "Server 3"}};
constexpr AddressBytes kLastAddress{10, 0, 0, 1};

// What a launch may leave, before or after.
struct FilesState {
    // config.ini's seven values, another program's entry, then the launcher's own section: whether
    // the address came from the name, and the first three remembered servers
    std::vector<std::string> settings;
    std::optional<std::vector<uint8_t>> player;
    std::vector<uint8_t> client;
};

// config.ini holding the seven values, another program's entry and the launcher's own section
// with `servers` remembered.
std::vector<std::string> Settings(const std::string& path, const std::string& a, const std::string& b,
                                  const std::string& c, const std::string& d, const std::string& playerId,
                                  std::vector<std::string> servers) {
    servers.resize(std::size(kServerEntries), "(none)");
    std::vector<std::string> settings = {path, a, b, c, d, "play.example.org", playerId, "its value", "no"};
    settings.insert(settings.end(), servers.begin(), servers.end());
    return settings;
}

// As the last launch to 10.0.0.1 for player 9 saved it.
std::vector<std::string> LastLaunchSettings(const std::string& path) {
    return Settings(path, "10", "0", "0", "1", "9", {"10.0.0.1 9"});
}

class StopAtEveryChangeTest : public ::testing::Test {
protected:
    // One run's folders: the launcher's with the stopping build in the launcher's place, config.ini
    // as a last launch to 10.0.0.1 for player 9 saved it beside another program's entry, the demo
    // client and player.dat; and the local application data.
    struct Run {
        LauncherFolder folder;
        TempDir appData;
        EnvironmentValue localAppData{"LOCALAPPDATA", appData.path()};

        Run() {
            if (!CopyFileW(WidePath(BinDir() + "\\launcher_stopping.exe").c_str(), WidePath(folder.exe()).c_str(), FALSE))
                throw std::runtime_error("cannot copy the stopping launcher");
            PrepareLastLaunch(folder, "play.example.org", "9");
            folder.SetConfig(kOtherProgramsEntry, "its value");
            folder.SetConfig(kFromNameEntry, "no");
            folder.SetConfig(kServerEntries[0], "10.0.0.1 9");
        }
        std::string beside() const { return folder.client() + ".original"; }
        std::string appFolder() const { return appData / "Quillmarsh Launcher"; }
        std::string fallback() const {
            return appFolder() + "\\" + FallbackRecordName(CanonicalPathOf(folder.client()));
        }
        // The files of the launcher's folder (but itself), the game's and the local application
        // data's, which a command changes.
        Folders Files() const { return {FolderFiles(folder.home()), FolderFiles(folder.game()), FolderFiles(appFolder())}; }
        // Makes the three folders hold `files`, and nothing else but the launcher; the local
        // application data's folder, where it was not there, goes.
        void PutBack(const Folders& files) const {
            const std::string paths[] = {folder.home(), folder.game(), appFolder()};
            for (size_t i = 0; i < files.size(); ++i) {
                for (const std::string& name : DataFilesIn(paths[i])) {
                    ASSERT_TRUE(DeleteFileW(WidePath(paths[i] + "\\" + name).c_str())) << name;
                }
                if (!files[i]) {
                    if (i == 2) RemoveTree(paths[i]);
                    continue;
                }
                if (!Exists(paths[i])) MakeFolder(paths[i]);
                for (const auto& [name, bytes] : *files[i]) WriteBytes(paths[i] + "\\" + name, bytes);
            }
        }
        // As a launch to 10.0.0.1 left the game's files: the client holding it, both copies of the
        // record listing it beside the original.
        void Launched() const {
            const std::vector<uint8_t> original = ReadBytes(folder.client());
            OriginalRecord record;
            record.clientSize = original.size();
            std::copy_n(original.begin() + kPatchSpanOffset, kPatchSpanLength, record.original.begin());
            PatchSpanBytes written = record.original;
            PatchSpan(written, kLastAddress);
            record.written = {written};
            record.generation = 1;
            const OriginalRecordBytes bytes = EncodeOriginalRecord(record);
            WriteBytes(beside(), {bytes.begin(), bytes.end()});
            MakeFolder(appData / "Quillmarsh Launcher");
            WriteBytes(fallback(), {bytes.begin(), bytes.end()});
            WriteBytes(folder.client(), WithAddress(original, kLastAddress));
        }
        // What /restore reads of the game's files: the client and each copy of the record, with
        // the launcher's folder that holds the second copy. (A copy's scratch file beside it,
        // `.new`, is written anew by every write of the copy, so it is not part of it.)
        std::string GameFiles() const {
            std::string files;
            for (const std::string& path : {folder.client(), beside(), fallback()}) {
                const bool there = Exists(path);
                const std::vector<uint8_t> bytes = there ? ReadBytes(path) : std::vector<uint8_t>{};
                files += (there ? "+" : "-") + std::to_string(bytes.size()) + ":" + std::string(bytes.begin(), bytes.end());
            }
            return files + (Exists(appData / "Quillmarsh Launcher") ? "+" : "-");
        }
        FilesState Now() const {
            FilesState now;
            for (const ConfigEntry& entry :
                 {kClientPathEntry, kAddressEntries[0], kAddressEntries[1], kAddressEntries[2], kAddressEntries[3],
                  kDomainNameEntry, kPlayerIdEntry, kOtherProgramsEntry, kFromNameEntry, kServerEntries[0],
                  kServerEntries[1], kServerEntries[2]}) {
                now.settings.push_back(folder.ConfigValue(entry));
            }
            if (Exists(folder.player())) now.player = ReadBytes(folder.player());
            now.client = ReadBytes(folder.client());
            return now;
        }
    };

    // Runs `scenario` once in a fresh run made by `arrange`, the files a kill would leave copied
    // before each of its changes; it leaves `after`. Then each copy in turn is put in the run's
    // folders: every file is `before` or `after` and whole, and /restore gives the original back.
    // /restore runs once for each state of the game's files that a kill would leave: on the same
    // files it does the same. Last, the launcher is stopped at the middle change, and leaves what
    // that change's copy shows.
    void StopAtEveryChange(const std::function<void(Run&)>& arrange,
                           const std::function<bool(Run&)>& scenario,
                           const std::function<FilesState(const Run&)>& before,
                           const std::function<FilesState(const Run&)>& after) {
        Run run;
        arrange(run);
        const std::vector<uint8_t> original = Original();
        const Folders arranged = run.Files();
        const TempDir snapshots;
        {
            const EnvironmentValue snapshot(kSnapshotsVariable, snapshots.path() + "|" + run.folder.home() + "|" +
                                                                    run.folder.game() + "|" + run.appFolder());
            ASSERT_FALSE(scenario(run)) << "the launcher stopped";
        }
        const FilesState done = run.Now(), expected = after(run);
        EXPECT_EQ(done.settings, expected.settings);
        EXPECT_EQ(done.player, expected.player);
        EXPECT_TRUE(done.client == expected.client) << "the client is not what the run meant it to be";
        ExpectWholeCopies(run);
        const int changes = static_cast<int>(FilesIn(snapshots.path()).size());
        ASSERT_GT(changes, 1) << "the launcher made no snapshots: its test build does not see its changes";

        std::set<std::string> restoredFrom;
        for (int change = 1; change <= changes; ++change) {
            SCOPED_TRACE("killed before change " + std::to_string(change));
            run.PutBack(SnapshotOf(snapshots, change));
            const FilesState now = run.Now(), old = before(run), meant = after(run);
            EXPECT_TRUE(now.settings == old.settings || now.settings == meant.settings)
                << "config.ini holds a mix: " << ::testing::PrintToString(now.settings);
            EXPECT_TRUE(now.player == old.player || now.player == meant.player) << "player.dat is neither old nor new";
            EXPECT_TRUE(now.client == old.client || now.client == meant.client) << "the client is neither old nor new";
            ExpectWholeCopies(run);
            if (restoredFrom.insert(run.GameFiles()).second) ExpectRestoreGivesTheOriginalBack(run, original);
            if (HasFailure()) return;  // one change's report is enough to follow
        }
        std::cout << "checked what a kill before each of " << changes << " changes to files would leave; /restore "
                  << "checked on " << restoredFrom.size() << " different states of the game's files\n";

        const int stopAt = (changes + 1) / 2;
        run.PutBack(arranged);
        {
            const EnvironmentValue stop(kStopAtChangeVariable, std::to_string(stopAt));
            ASSERT_TRUE(scenario(run)) << "the launcher did not stop at change " << stopAt;
        }
        EXPECT_EQ(run.Files(), SnapshotOf(snapshots, stopAt)) << "stopped before change " << stopAt
                                                               << ", it left other files than its copy shows";
    }

    // The files of a snapshot's folders, as Run::Files gives them.
    static Folders SnapshotOf(const TempDir& snapshots, int change) {
        const std::string copy = snapshots / std::to_string(change);
        Folders folders;
        for (size_t i = 0; i < folders.size(); ++i) folders[i] = FolderFiles(copy + "\\" + std::to_string(i + 1));
        return folders;
    }

    // Each copy of the record is whole, or not there.
    static void ExpectWholeCopies(const Run& run) {
        for (const std::string& copy : {run.beside(), run.fallback()}) {
            if (!Exists(copy)) continue;
            const std::vector<uint8_t> bytes = ReadBytes(copy);
            const RecordFileContents contents = DecodeOriginalRecord(bytes.data(), bytes.size());
            EXPECT_TRUE(contents.kind == RecordFileContents::Kind::Record && !contents.record.writtenUnknown)
                << copy << " is not whole";
        }
    }

    // /restore, by the same build stopping nowhere, leaves the client its original byte for byte;
    // where no record was made yet, it says so of a client still untouched. Where the client is still
    // its original and no copy of its record was begun, there is nothing to give back.
    static void ExpectRestoreGivesTheOriginalBack(const Run& run, const std::vector<uint8_t>& original) {
        if (ReadBytes(run.folder.client()) == original && !Exists(run.beside()) && !Exists(run.fallback())) return;
        Launcher restore(run.folder, "/restore");
        std::optional<ShownMessage> message;
        ASSERT_TRUE(WaitUntil([&] { return restore.WaitForExit(0) || (message = FindMessageBox(restore.processId())); }))
            << "/restore did not end";
        if (message) {
            EXPECT_NE(message->text.find("The launcher has kept no original of this file"), std::string::npos)
                << message->text;
            Dismiss(*message);
            ASSERT_TRUE(restore.WaitForExit());
        }
        EXPECT_TRUE(ReadBytes(run.folder.client()) == original) << "/restore did not give the original back";
    }

    // The launcher's exit: true when it stopped at the change, false once it ended otherwise.
    static bool Stopped(const Launcher& launcher) {
        EXPECT_TRUE(launcher.WaitForExit()) << "the launcher did not end";
        EXPECT_NE(launcher.ExitCode(), kSnapshotFailed) << "the launcher could not copy a file for a snapshot";
        return launcher.ExitCode() == kStoppedAtChange;
    }

    // The window filled with the address 10.20.30.40 and player ID 1234.
    static void FillWindow(Launcher& launcher) {
        launcher.WaitForWindow();
        const char* parts[] = {"10", "20", "30", "40"};
        for (int i = 0; i < 4; ++i) launcher.SetField(kAddressFields[i], parts[i]);
        launcher.SetField(IDC_SPINEDIT1, "1234");
        launcher.Settle();
    }

    static std::vector<uint8_t> Original() { return ReadBytes(DemoClientPath()); }

    // The files as the run began: the last launch's settings beside the untouched client and
    // player 9; and config.ini once the window's values (FillWindow) were saved.
    static FilesState Untouched(const Run& run) {
        return FilesState{LastLaunchSettings(run.folder.client()), std::vector<uint8_t>{9, 0, 0, 0}, Original()};
    }
    static std::vector<std::string> WindowValuesSaved(const Run& run) {
        return Settings(run.folder.client(), "10", "20", "30", "40", "1234", {"10.20.30.40 1234", "10.0.0.1 9"});
    }
};

// The first Launch from the window: config.ini saved, both copies of the record made, the client
// written and player.dat written over.
TEST_F(StopAtEveryChangeTest, WindowLaunch) {
    StopAtEveryChange(
        [](Run&) {},
        [](Run& run) {
            Launcher launcher(run.folder);
            FillWindow(launcher);
            Click(launcher.Control(IDC_BUTTON2));
            const bool stopped = Stopped(launcher);
            if (!stopped) {
                EXPECT_TRUE(WaitForRecord(run.folder.record(), kPatienceMs)) << "the client did not start";
                EXPECT_TRUE(WaitUntilEnded(run.folder.client()));
            }
            return stopped;
        },
        Untouched,
        [](const Run& run) {
            return FilesState{WindowValuesSaved(run), std::vector<uint8_t>{0xD2, 0x04, 0, 0},
                              WithAddress(Original(), {10, 20, 30, 40})};
        });
}

// The one click after a launch: both copies of the record brought up to date, the client written
// and player.dat written over for player ID 77. config.ini, read, is not written.
TEST_F(StopAtEveryChangeTest, OneClickLaunch) {
    const auto saved = [](const Run& run) {
        return Settings(run.folder.client(), "10", "20", "30", "41", "77", {"10.20.30.41 77", "10.0.0.1 9"});
    };
    StopAtEveryChange(
        [](Run& run) {
            run.Launched();
            const char* parts[] = {"10", "20", "30", "41"};
            for (int i = 0; i < 4; ++i) run.folder.SetConfig(kAddressEntries[i], parts[i]);
            run.folder.SetConfig(kPlayerIdEntry, "77");
            run.folder.SetConfig(kServerEntries[0], "10.20.30.41 77");
            run.folder.SetConfig(kServerEntries[1], "10.0.0.1 9");
        },
        [](Run& run) {
            Launcher launcher(run.folder, "/launch");
            const bool stopped = Stopped(launcher);
            if (!stopped) {
                EXPECT_EQ(launcher.ExitCode(), 0u) << "the one click did not launch";
                EXPECT_TRUE(WaitUntilEnded(run.folder.client()));
            }
            return stopped;
        },
        [&](const Run& run) { return FilesState{saved(run), std::vector<uint8_t>{9, 0, 0, 0}, WithAddress(Original(), kLastAddress)}; },
        [&](const Run& run) { return FilesState{saved(run), std::vector<uint8_t>{77, 0, 0, 0}, WithAddress(Original(), {10, 20, 30, 41})}; });
}

// /restore after a launch whose copy of the record in the local application data was lost: the
// client written back, the copy made anew.
TEST_F(StopAtEveryChangeTest, Restore) {
    const auto saved = [](const Run& run) { return LastLaunchSettings(run.folder.client()); };
    StopAtEveryChange(
        [](Run& run) {
            run.Launched();
            ASSERT_TRUE(DeleteFileW(WidePath(run.fallback()).c_str()));
        },
        [](Run& run) {
            Launcher launcher(run.folder, "/restore");
            const bool stopped = Stopped(launcher);
            if (!stopped) {
                EXPECT_EQ(launcher.ExitCode(), 0u) << "the restore failed";
                EXPECT_EQ(ReadBytes(run.fallback()), ReadBytes(run.beside())) << "the lost copy is made anew";
            }
            return stopped;
        },
        [&](const Run& run) { return FilesState{saved(run), std::vector<uint8_t>{9, 0, 0, 0}, WithAddress(Original(), kLastAddress)}; },
        [&](const Run& run) { return FilesState{saved(run), std::vector<uint8_t>{9, 0, 0, 0}, Original()}; });
}

// "Create a desktop shortcut" saves what the window shows, as Launch does, before it makes the
// shortcut: config.ini is the only file it changes.
TEST_F(StopAtEveryChangeTest, ShortcutSave) {
    const TestDesktop desktop;
    StopAtEveryChange(
        [](Run&) {},
        [&](Run& run) {
            Launcher launcher(run.folder);
            FillWindow(launcher);
            PostMessageW(launcher.window(), WM_SYSCOMMAND, IDM_CREATE_SHORTCUT, 0);
            std::optional<ShownMessage> message;
            EXPECT_TRUE(WaitUntil([&] { return launcher.WaitForExit(0) || (message = FindMessageBox(launcher.processId())); }))
                << "the launcher neither stopped nor said how the shortcut went";
            if (!message) return Stopped(launcher);
            EXPECT_NE(message->text.find("is on your desktop"), std::string::npos) << message->text;
            Dismiss(*message);
            PostMessageW(launcher.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
            EXPECT_FALSE(Stopped(launcher));
            return false;
        },
        Untouched,
        [](const Run& run) { return FilesState{WindowValuesSaved(run), std::vector<uint8_t>{9, 0, 0, 0}, Original()}; });
}

}  // namespace
