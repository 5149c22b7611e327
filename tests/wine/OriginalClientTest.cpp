// The record of a client's original, made before the launcher first writes the client and kept up
// to date with what it writes, and the restore that writes the original back: real files under
// Wine, the demo client as the one fixture client.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "core/GameFilesBefore.h"
#include "core/OriginalClient.h"
#include "core/PatchClient.h"
#include "rules/OriginalRecord.h"
#include "support/TestFiles.h"
#include "support/TestProcess.h"
#include "win32/PathForms.h"
#include "win32/Text.h"

namespace {

// A client in a fresh folder, with the user's local application data folder one of the test's own.
class OriginalClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyDemoClient(client_);
        original_ = ReadBytes(client_);
        fallback_ = FallbackRecordPath(client_);
        ASSERT_EQ(fallback_.find(appData_.path() + "\\Quillmarsh Launcher\\client.exe-"), 0u) << fallback_;
    }

    // The record in the file at `path`.
    static RecordFileContents RecordIn(const std::string& path) {
        const std::vector<uint8_t> bytes = ReadBytes(path);
        return DecodeOriginalRecord(bytes.data(), bytes.size());
    }

    // The span of `bytes` that holds the sites.
    static PatchSpanBytes SpanOf(const std::vector<uint8_t>& bytes) {
        PatchSpanBytes span;
        std::copy_n(bytes.begin() + kPatchSpanOffset, kPatchSpanLength, span.begin());
        return span;
    }

    // The demo client with one of the span's bytes that the launcher never writes changed: another build.
    std::vector<uint8_t> AnotherBuild() const {
        std::vector<uint8_t> bytes = original_;
        bytes[kPatchSpanOffset + 1] ^= 0x5A;
        return bytes;
    }

    // A fresh client and no record, then two launches, and the record's two copies as they left them.
    void LaunchTwice() {
        RemoveTree(record_);
        DeleteFileA(record_.c_str());
        RemoveTree(appData_ / "Quillmarsh Launcher");
        CopyDemoClient(client_);
        PatchClient(client_, {10, 0, 0, 1});
        PatchClient(client_, {192, 168, 4, 2});
        ASSERT_EQ(RecordIn(record_).kind, RecordFileContents::Kind::Record);
        ASSERT_EQ(ReadBytes(fallback_), ReadBytes(record_)) << "the two copies are alike";
    }

    // The bytes of the file at `path`; nothing where no file is.
    static std::optional<std::vector<uint8_t>> FileAt(const std::string& path) {
        if (!Exists(path)) return std::nullopt;
        return ReadBytes(path);
    }

    // The copy at `path` is `whole`'s bytes, made anew; or, where it could not be, the folder is still there.
    static void ExpectMadeAnew(const std::string& path, bool madeAnew, const std::vector<uint8_t>& whole) {
        if (madeAnew) {
            EXPECT_EQ(ReadBytes(path), whole) << "the copy is made anew from the whole one";
        } else {
            const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
            EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
                << "the folder in the copy's place is left as it is";
        }
    }

    static void ExpectRestoreRefused(const RestoreOutcome& outcome, const std::string& client, const std::string& words) {
        EXPECT_FALSE(outcome.restored);
        EXPECT_EQ(outcome.message.find("Could not restore the original server address of " + client + ".\n"), 0u)
            << outcome.message;
        EXPECT_NE(outcome.message.find(words), std::string::npos) << outcome.message;
    }

    TempDir dir_;
    TempDir appData_;
    EnvironmentValue localAppData_{"LOCALAPPDATA", appData_.path()};
    const std::string client_ = dir_ / "client.exe";
    const std::string record_ = dir_ / "client.exe.original";
    std::string fallback_;
    std::vector<uint8_t> original_;
};

TEST_F(OriginalClientTest, RecordKeepsTheOriginalAndWhatEachLaunchWroteInTwoCopies) {
    EXPECT_FALSE(HasOriginal(client_));
    PatchClient(client_, {10, 0, 0, 1});
    ASSERT_TRUE(Exists(record_)) << "the record is made beside the client";
    ASSERT_TRUE(Exists(fallback_)) << "and in the local application data";
    EXPECT_EQ(FileSize(record_), kOriginalRecordSize);
    EXPECT_TRUE(HasOriginal(client_));

    PatchClient(client_, {192, 168, 7, 9});
    const RecordFileContents kept = RecordIn(record_);
    ASSERT_EQ(kept.kind, RecordFileContents::Kind::Record);
    EXPECT_EQ(kept.record.clientSize, original_.size());
    EXPECT_EQ(kept.record.original, SpanOf(original_)) << "the original, not the first address";
    EXPECT_EQ(kept.record.written, (std::vector<PatchSpanBytes>{SpanOf(WithAddress(original_, {10, 0, 0, 1})),
                                                               SpanOf(WithAddress(original_, {192, 168, 7, 9}))}));
    EXPECT_EQ(ReadBytes(fallback_), ReadBytes(record_)) << "both copies hold the same record";
    EXPECT_TRUE(ReadBytes(client_) == WithAddress(original_, {192, 168, 7, 9}));
    const std::vector<std::string> game = FilesIn(dir_.path());
    EXPECT_EQ(std::set<std::string>(game.begin(), game.end()), (std::set<std::string>{"client.exe", "client.exe.original"}))
        << "nothing is left beside the record";
    EXPECT_EQ(FilesIn(appData_ / "Quillmarsh Launcher").size(), 1u);
}

TEST_F(OriginalClientTest, RestoreAfterTwoLaunchesGivesBackTheOriginalByteForByte) {
    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    const std::vector<uint8_t> record = ReadBytes(record_);

    const RestoreOutcome outcome = RestoreOriginal(client_);

    EXPECT_TRUE(outcome.restored) << outcome.message;
    EXPECT_EQ(outcome.message, "The original server address is back in " + client_ + ".");
    EXPECT_TRUE(ReadBytes(client_) == original_) << "the client is byte for byte the original";
    EXPECT_EQ(ReadBytes(record_), record) << "the record stays";
    EXPECT_EQ(ReadBytes(fallback_), record);
}

// A game's repair tool deletes files it does not know, a disk damages one: the other copy still
// holds the original. The restore gives it back, a launch keeps it, and the lost copy is made anew
// from the whole one (a folder in its place stays, and one copy is enough).
TEST_F(OriginalClientTest, CopyLostOrDamagedIsMadeAnewFromTheOtherAndTheOriginalComesBack) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> damage;
        bool madeAnew;
    } damages[] = {
        {"deleted", [](const std::string& copy) { ASSERT_TRUE(DeleteFileA(copy.c_str())); }, true},
        {"cut to 40 bytes",
         [](const std::string& copy) {
             std::vector<uint8_t> bytes = ReadBytes(copy);
             bytes.resize(40);
             WriteBytes(copy, bytes);
         },
         true},
        {"a byte flipped in its middle",
         [](const std::string& copy) {
             std::vector<uint8_t> bytes = ReadBytes(copy);
             bytes[24 + 1] ^= 0x01;  // a byte of the original outside the twelve sites
             WriteBytes(copy, bytes);
         },
         true},
        {"a folder in its place",
         [](const std::string& copy) {
             ASSERT_TRUE(DeleteFileA(copy.c_str()));
             MakeFolder(copy);
         },
         false},
    };
    for (const bool beside : {true, false}) {
        const std::string& copy = beside ? record_ : fallback_;
        const std::string& other = beside ? fallback_ : record_;
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(beside ? "the copy beside the client " : "the copy in the local application data ") +
                         d.what);
            ASSERT_NO_FATAL_FAILURE(LaunchTwice());
            const std::vector<uint8_t> whole = ReadBytes(other);
            d.damage(copy);

            const RestoreOutcome restored = RestoreOriginal(client_);
            EXPECT_TRUE(restored.restored) << restored.message;
            EXPECT_TRUE(ReadBytes(client_) == original_) << "the original, byte for byte";
            ExpectMadeAnew(copy, d.madeAnew, whole);

            ASSERT_NO_FATAL_FAILURE(LaunchTwice());
            d.damage(copy);
            PatchClient(client_, {10, 0, 0, 3});
            EXPECT_EQ(RecordIn(other).record.original, SpanOf(original_)) << "a launch keeps the original";
            ExpectMadeAnew(copy, d.madeAnew, ReadBytes(other));
            EXPECT_TRUE(RestoreOriginal(client_).restored);
            EXPECT_TRUE(ReadBytes(client_) == original_);
            RemoveTree(copy);
        }
    }
}

// The original's part of the record is checked on its own, its generation with it. A copy whose
// list of what the launcher wrote is damaged is made anew from the other copy, which knows. Where
// both lists are damaged, nothing tells whether the address the client holds is the launcher's or
// an update's: the launcher refuses rather than give back what may be an older original, and
// touches nothing.
TEST_F(OriginalClientTest, DamagedListOfWrittenSpansIsMadeAnewFromTheOtherCopyOrRefused) {
    const auto damageList = [](const std::string& copy) {
        std::vector<uint8_t> bytes = ReadBytes(copy);
        bytes[150] ^= 0x01;  // inside written span 2
        WriteBytes(copy, bytes);
        ASSERT_TRUE(RecordIn(copy).record.listDamaged);
    };
    for (const bool launchFirst : {false, true}) {
        SCOPED_TRACE(launchFirst ? "one list damaged, a launch first" : "one list damaged, the restore at once");
        ASSERT_NO_FATAL_FAILURE(LaunchTwice());
        const std::vector<uint8_t> whole = ReadBytes(fallback_);
        ASSERT_NO_FATAL_FAILURE(damageList(record_));
        if (launchFirst) {
            PatchClient(client_, {10, 0, 0, 5});
            EXPECT_FALSE(RecordIn(record_).record.writtenUnknown) << "the list is written anew";
            EXPECT_EQ(ReadBytes(record_), ReadBytes(fallback_));
        }
        const RestoreOutcome restored = RestoreOriginal(client_);
        EXPECT_TRUE(restored.restored) << restored.message;
        EXPECT_TRUE(ReadBytes(client_) == original_);
        if (!launchFirst) {
            EXPECT_EQ(ReadBytes(record_), whole) << "the damaged copy is made anew";
        }
    }

    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    ASSERT_NO_FATAL_FAILURE(damageList(record_));
    ASSERT_NO_FATAL_FAILURE(damageList(fallback_));
    const std::vector<uint8_t> launched = ReadBytes(client_), beside = ReadBytes(record_), fallback = ReadBytes(fallback_);
    EXPECT_THROW(PatchClient(client_, {10, 0, 0, 3}), EOriginalDamaged);
    ExpectRestoreRefused(RestoreOriginal(client_), client_, ", is damaged, and no other copy of it can be read");
    EXPECT_TRUE(ReadBytes(client_) == launched) << "the client is untouched";
    EXPECT_EQ(ReadBytes(record_), beside) << "the copies are untouched";
    EXPECT_EQ(ReadBytes(fallback_), fallback);
}

// A move into place Windows could not finish once it had removed the copy leaves its new record
// beside it, the only one there is: whole by its checksums, it takes the copy's place; anything
// else left there is kept aside for the player, and the copy is made anew from the other.
TEST_F(OriginalClientTest, RecordLeftBesideWhereTheCopyIsGoneIsTakenWhenWholeElseKeptAside) {
    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    const std::vector<uint8_t> whole = ReadBytes(record_);
    ASSERT_TRUE(MoveFileA(record_.c_str(), (record_ + ".new").c_str()));
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_EQ(ReadBytes(record_), whole) << "the whole record took its place";
    EXPECT_FALSE(Exists(record_ + ".new"));
    EXPECT_TRUE(ReadBytes(client_) == original_);

    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    std::vector<uint8_t> part = ReadBytes(record_);
    part.resize(100);
    ASSERT_TRUE(DeleteFileA(record_.c_str()));
    WriteBytes(record_ + ".new", part);
    PatchClient(client_, {10, 0, 0, 3});
    EXPECT_EQ(ReadBytes(record_), ReadBytes(fallback_)) << "made anew from the other copy";
    EXPECT_EQ(ReadBytes(record_ + ".kept"), part) << "what was left is kept aside";
    EXPECT_FALSE(Exists(record_ + ".new"));
}

// Where no copy of the record can be read, nothing replaces it, nothing restores from it, and the
// message sends the player to the game's own repair for the original.
TEST_F(OriginalClientTest, NoReadableCopyIsNeitherTrustedNorWrittenOver) {
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"both cut to 40 bytes",
         [this] {
             for (const std::string& copy : {record_, fallback_}) {
                 std::vector<uint8_t> bytes = ReadBytes(copy);
                 bytes.resize(40);
                 WriteBytes(copy, bytes);
             }
         }},
        {"one with a byte of the original flipped, the other deleted",
         [this] {
             std::vector<uint8_t> bytes = ReadBytes(record_);
             bytes[24 + 1] ^= 0x01;
             WriteBytes(record_, bytes);
             ASSERT_TRUE(DeleteFileA(fallback_.c_str()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(LaunchTwice());
        c.damage();
        const std::vector<uint8_t> launched = ReadBytes(client_);
        const std::optional<std::vector<uint8_t>> beside = FileAt(record_), fallback = FileAt(fallback_);

        try {
            PatchClient(client_, {10, 0, 0, 3});
            ADD_FAILURE() << "the launch went through";
        } catch (const EOriginalDamaged& error) {
            EXPECT_EQ(error.RecordPath(), record_);
        }
        ExpectRestoreRefused(RestoreOriginal(client_), client_,
                             "The record of its original, " + record_ +
                                 ", is damaged, and no other copy of it can be read: the launcher can no longer give "
                                 "the client's original server address back. To get the original client back, repair "
                                 "the game with its own repair tool, or reinstall it.");

        EXPECT_TRUE(HasOriginal(client_)) << "the restore item stays there to say so";
        EXPECT_TRUE(ReadBytes(client_) == launched) << "the client is untouched";
        EXPECT_EQ(FileAt(record_), beside) << "the copies are untouched, and no copy is made";
        EXPECT_EQ(FileAt(fallback_), fallback);
    }
}

// A copy another program holds (a backup tool, a scanner) is in use, not damaged: the launch stops
// before the client is written and says so, and goes through once the file is free.
TEST_F(OriginalClientTest, CopyInUseStopsTheLaunchUntilItIsFree) {
    for (const auto access : {FileHolder::Access::Exclusive, FileHolder::Access::Read}) {
        for (const bool beside : {true, false}) {
            SCOPED_TRACE(std::string(access == FileHolder::Access::Read ? "held with read sharing, " : "held alone, ") +
                         (beside ? "beside the client" : "in the local application data"));
            const std::string& copy = beside ? record_ : fallback_;
            ASSERT_NO_FATAL_FAILURE(LaunchTwice());
            const std::vector<uint8_t> launched = ReadBytes(client_), held = ReadBytes(copy);
            {
                FileHolder scanner(copy, access);
                try {
                    PatchClient(client_, {10, 0, 0, 7});
                    ADD_FAILURE() << "the launch went through";
                } catch (const EOriginalNotKept& error) {
                    EXPECT_EQ(error.ErrorCode(), ERROR_SHARING_VIOLATION);
                    EXPECT_EQ(error.RecordPath(), copy);
                }
                EXPECT_TRUE(ReadBytes(client_) == launched) << "the client is untouched";
                if (access == FileHolder::Access::Exclusive) {
                    ExpectRestoreRefused(RestoreOriginal(client_), client_, "is in use by another program");
                    EXPECT_TRUE(ReadBytes(client_) == launched) << "the restore leaves the client too";
                }
            }
            EXPECT_EQ(ReadBytes(copy), held) << "the held copy is as it was";
            PatchClient(client_, {10, 0, 0, 7});
            EXPECT_TRUE(ReadBytes(client_) == WithAddress(original_, {10, 0, 0, 7})) << "once free, the launch goes through";
            EXPECT_EQ(ReadBytes(copy), ReadBytes(beside ? fallback_ : record_));
            EXPECT_TRUE(RestoreOriginal(client_).restored);
            EXPECT_TRUE(ReadBytes(client_) == original_);
        }
    }
}

// An update that moved the game's server changes only the twelve address bytes: what it holds is
// its own original, never "restored" to the old build's address.
TEST_F(OriginalClientTest, ClientUpdatedOnlyInItsAddressIsItsOwnOriginal) {
    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    const std::vector<uint8_t> update = WithAddress(original_, {198, 51, 100, 7});
    WriteBytes(client_, update);

    ExpectRestoreRefused(RestoreOriginal(client_), client_, "The file was changed since the launcher last wrote it");
    EXPECT_TRUE(ReadBytes(client_) == update) << "the updated client is left as it is";

    PatchClient(client_, {10, 0, 0, 1});
    EXPECT_EQ(RecordIn(record_).record.original, SpanOf(update)) << "the next launch records the update as the original";
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == update) << "and the restore gives the update back byte for byte";
}

TEST_F(OriginalClientTest, RestoreRefusesAndTouchesNothingWhenItCannotBeTheLaunchersOwnBytes) {
    const struct {
        const char* what;
        bool launched;  // whether a launch has written the client (and kept its record) first
        std::function<void()> arrange;
        std::string words;
    } cases[] = {
        {"no record", false, [] {}, "The launcher has kept no original of this file"},
        {"another build of the same size", true, [this] { WriteBytes(client_, AnotherBuild()); },
         "The file was changed since the launcher last wrote it"},
        {"another size", true,
         [this] {
             std::vector<uint8_t> longer = original_;
             longer.push_back(0);
             WriteBytes(client_, longer);
         },
         "The file was changed since the launcher last wrote it"},
        {"too short to hold the sites", true,
         [this] { WriteBytes(client_, std::vector<uint8_t>(4096, 0x90)); },
         "The file was changed since the launcher last wrote it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CopyDemoClient(client_);
        DeleteFileA(record_.c_str());
        DeleteFileA(fallback_.c_str());
        if (c.launched) PatchClient(client_, {10, 0, 0, 1});
        c.arrange();
        const std::vector<uint8_t> before = ReadBytes(client_);

        ExpectRestoreRefused(RestoreOriginal(client_), client_, c.words);
        EXPECT_TRUE(ReadBytes(client_) == before) << "the client is not touched";
    }
}

TEST_F(OriginalClientTest, RestoreOfAMissingOrHeldClientSaysWhy) {
    PatchClient(client_, {10, 0, 0, 1});
    const std::vector<uint8_t> patched = ReadBytes(client_);
    {
        FileHolder game(client_, FileHolder::Access::Write);
        ExpectRestoreRefused(RestoreOriginal(client_), client_,
                             "The client is in use by another program. Is the game running?");
    }
    EXPECT_TRUE(ReadBytes(client_) == patched);

    ASSERT_TRUE(DeleteFileA(client_.c_str()));
    ExpectRestoreRefused(RestoreOriginal(client_), client_, "The file is not there.");
}

TEST_F(OriginalClientTest, FileOfTheRecordsNameThatIsNoRecordIsNeverWrittenOver) {
    // The player's own copy of the client, under the name a record would take.
    CopyDemoClient(record_);

    PatchClient(client_, {10, 0, 0, 1});

    EXPECT_TRUE(ReadBytes(record_) == original_) << "the player's copy is untouched";
    EXPECT_EQ(RecordIn(fallback_).record.original, SpanOf(original_)) << "one copy, in the local application data";
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == original_);
}

// Where the client's folder takes no record, every spelling of the client's path finds the one
// record in the local application data: its short name, another letter case, another drive.
TEST_F(OriginalClientTest, EverySpellingOfTheClientsPathFindsItsOneRecord) {
    const std::string folder = dir_ / "Spiele \xC3\x84rger Vorthane";  // "Spiele Ärger Vorthane"
    MakeFolder(folder);
    const std::string client = folder + "\\client.exe";
    CopyDemoClient(client);
    CopyDemoClient(client + ".original");  // the name beside it is taken: the record goes elsewhere
    const std::string shortFolder = [&] {
        wchar_t path[MAX_PATH];
        const DWORD length = GetShortPathNameW(Widen(folder).c_str(), path, MAX_PATH);
        return Narrow(std::wstring_view(path, length < MAX_PATH ? length : 0));
    }();
    ASSERT_FALSE(shortFolder.empty());
    ASSERT_NE(shortFolder, folder);
    const std::string spellings[] = {
        client,
        shortFolder + "\\CLIENT.EXE",
        dir_ / "SPIELE \xC3\xA4RGER VORTHANE\\client.exe",  // "ä" for "Ä"
        ThroughWineRootDrive(client),
    };
    uint8_t last = 0;
    for (const std::string& spelling : spellings) {
        SCOPED_TRACE(spelling);
        if (spelling.empty()) continue;  // no other drive outside Wine
        ASSERT_TRUE(Exists(spelling));
        EXPECT_EQ(FallbackRecordPath(spelling), FallbackRecordPath(client));
        PatchClient(spelling, {10, 0, 0, ++last});
    }
    EXPECT_EQ(FilesIn(appData_ / "Quillmarsh Launcher").size(), 1u) << "one record";
    const RestoreOutcome restored = RestoreOriginal(spellings[1]);
    EXPECT_TRUE(restored.restored) << restored.message;
    EXPECT_TRUE(ReadBytes(client) == original_) << "the original, not the bytes an earlier spelling wrote";
}

TEST_F(OriginalClientTest, TwoClientsInOneFolderKeepTwoRecords) {
    const std::string second = dir_ / "myclient.exe";
    const std::vector<uint8_t> secondOriginal = AnotherBuild();
    WriteBytes(second, secondOriginal);

    PatchClient(client_, {10, 0, 0, 1});
    PatchClient(second, {10, 0, 0, 2});
    PatchClient(client_, {10, 0, 0, 3});

    EXPECT_EQ(RecordIn(record_).record.original, SpanOf(original_));
    EXPECT_EQ(RecordIn(dir_ / "myclient.exe.original").record.original, SpanOf(secondOriginal));
    EXPECT_TRUE(RestoreOriginal(second).restored);
    EXPECT_TRUE(ReadBytes(second) == secondOriginal);
    EXPECT_TRUE(ReadBytes(client_) == WithAddress(original_, {10, 0, 0, 3})) << "the other client is not touched";
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == original_);
}

// Records the launcher wrote before it kept what it wrote are used as before, and written anew in
// the new form at the next launch.
TEST_F(OriginalClientTest, VersionOneRecordIsUsedAndRewrittenInTheNewForm) {
    // As that launcher left it: the original's record, and a client launched to some address.
    std::vector<uint8_t> version1 = {'Q', 'M', 'O', 'R', 'I', 'G', 'I', 'N', 1, 0, 61, 0, 0x04, 0x22, 0x03, 0x00};
    const uint64_t size = original_.size();
    for (int i = 0; i < 8; ++i) version1.push_back(static_cast<uint8_t>(size >> (8 * i)));
    const PatchSpanBytes span = SpanOf(original_);
    version1.insert(version1.end(), span.begin(), span.end());
    WriteBytes(record_, version1);
    WriteBytes(client_, WithAddress(original_, {172, 16, 0, 9}));

    PatchClient(client_, {10, 0, 0, 1});

    const RecordFileContents rewritten = RecordIn(record_);
    ASSERT_EQ(rewritten.kind, RecordFileContents::Kind::Record);
    EXPECT_FALSE(rewritten.record.writtenUnknown);
    EXPECT_EQ(FileSize(record_), kOriginalRecordSize);
    EXPECT_EQ(rewritten.record.original, span);
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == original_);
}

// Launchers before this one named the copy in the local application data after the client's path
// as saved, whatever its spelling; this one names it after the canonical path. The old name is
// found and moved to the new, so a client reached by another spelling (Wine's Z: route to a file
// on C:, say) keeps its original.
TEST_F(OriginalClientTest, CopyUnderThePreviousLaunchersNameIsFoundAndMoved) {
    const std::string route = ThroughWineRootDrive(client_);
    ASSERT_FALSE(route.empty()) << "the tests run under Wine";
    const std::string folder = appData_ / "Quillmarsh Launcher\\";
    const std::string previous = PreviousFallbackRecordPath(route);
    // Pinned: the previous launchers' name from the path as saved, this one's from the canonical path.
    EXPECT_EQ(previous, folder + FallbackRecordName(route));
    EXPECT_EQ(FallbackRecordPath(route), folder + FallbackRecordName(CanonicalPathOf(client_)));
    EXPECT_EQ(CanonicalPathOf(client_).substr(0, 2), "C:");
    ASSERT_NE(previous, fallback_);

    for (const bool restoreFirst : {true, false}) {
        SCOPED_TRACE(restoreFirst ? "restored" : "launched");
        // As a previous launcher left it: the client launched through the route, its only copy of
        // the record under the old name.
        ASSERT_NO_FATAL_FAILURE(LaunchTwice());
        ASSERT_TRUE(DeleteFileA(record_.c_str()));
        ASSERT_TRUE(MoveFileA(fallback_.c_str(), previous.c_str()));
        EXPECT_TRUE(HasOriginal(route));

        if (restoreFirst) {
            const RestoreOutcome restored = RestoreOriginal(route);
            EXPECT_TRUE(restored.restored) << restored.message;
        } else {
            PatchClient(route, {10, 0, 0, 9});
            EXPECT_EQ(RecordIn(record_).record.original, SpanOf(original_)) << "the launch keeps the original";
            EXPECT_TRUE(RestoreOriginal(client_).restored);
        }
        EXPECT_TRUE(ReadBytes(client_) == original_);
        EXPECT_FALSE(Exists(previous)) << "moved to its new name";
        EXPECT_EQ(RecordIn(fallback_).record.original, SpanOf(original_));
    }
}

// The copy in the local application data is named within the 255 characters of a file name
// whatever the client's name, cut at a whole character; Windows tells the length. A client whose
// name leaves no room for a record beside it keeps its record there alone.
TEST_F(OriginalClientTest, CopyNameFitsAFileNameWhateverTheClientsName) {
    for (const std::string letter : {"a", "\xD0\x96", "\xF0\x9F\x8E\xAE"}) {  // a, Ж and a two-unit emoji
        std::string name = "client.exe";
        while (Widen(name).size() < 254) name = letter + name;
        const std::string fallback = FallbackRecordName("C:\\Games\\" + name);
        SCOPED_TRACE(fallback);
        EXPECT_LE(Widen(fallback).size(), 255u);
        EXPECT_TRUE(fallback.ends_with(".original"));
        EXPECT_EQ(Narrow(Widen(fallback)), fallback) << "cut inside a character";
    }
    // Linux takes 255 bytes for a name, so only ASCII names this long can be made under Wine.
    const std::string longName = dir_ / (std::string(244, 'a') + "client.exe");
    CopyDemoClient(longName);
    PatchClient(longName, {10, 0, 0, 1});
    EXPECT_FALSE(Exists(longName + ".original")) << "no room for it beside the client";
    EXPECT_EQ(RecordIn(FallbackRecordPath(longName)).record.original, SpanOf(original_));
    EXPECT_TRUE(RestoreOriginal(longName).restored);
    EXPECT_TRUE(ReadBytes(longName) == original_);
}

// A failed launch puts back the client only while it holds what the launch wrote: a client
// replaced meanwhile (an update, the player's own copy) is left as it is, and the note says so.
TEST_F(OriginalClientTest, PutBackLeavesAClientReplacedSinceTheLaunchWroteIt) {
    GameFilesBefore before(client_, {10, 0, 0, 1});
    PatchClient(client_, {10, 0, 0, 1}, [&](const PatchSpanBytes& span, const PatchSpanBytes& written) {
        before.ClientAboutToBeWritten(span, written);
    });
    const std::vector<uint8_t> replacement = AnotherBuild();
    WriteBytes(client_, replacement);

    EXPECT_EQ(before.PutBack(),
              "\nPutting the game's files back failed too: client.exe was changed by another program after this "
              "launch wrote it, and is left as it is; player.dat is as it was.");
    EXPECT_TRUE(ReadBytes(client_) == replacement) << "the replacement is untouched";

    // Still as this launch left it: put back byte for byte.
    CopyDemoClient(client_);
    GameFilesBefore again(client_, {10, 0, 0, 2});
    PatchClient(client_, {10, 0, 0, 2}, [&](const PatchSpanBytes& span, const PatchSpanBytes& written) {
        again.ClientAboutToBeWritten(span, written);
    });
    EXPECT_EQ(again.PutBack(), " The game's files were left as they were.");
    EXPECT_TRUE(ReadBytes(client_) == original_);
}

}  // namespace
