// The record of a client's original, made before the launcher first writes the client and kept up
// to date with what it writes, and the restore that writes the original back: real files under
// Wine, the demo client as the one fixture client.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameFilesBefore.h"
#include "core/OriginalClient.h"
#include "core/PatchClient.h"
#include "rules/OriginalRecord.h"
#include "support/TestFiles.h"
#include "support/TestProcess.h"
#include "win32/Text.h"

namespace {

// A client in a fresh folder, with the user's local application data folder one of the test's own.
class OriginalClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyDemoClient(client_);
        original_ = ReadBytes(client_);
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

    // Two launches, then the record as they left it.
    void LaunchTwice() {
        PatchClient(client_, {10, 0, 0, 1});
        PatchClient(client_, {192, 168, 4, 2});
        ASSERT_EQ(RecordIn(record_).kind, RecordFileContents::Kind::Record);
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
    std::vector<uint8_t> original_;
};

TEST_F(OriginalClientTest, RecordKeepsTheOriginalAndWhatEachLaunchWrote) {
    EXPECT_FALSE(HasOriginal(client_));
    PatchClient(client_, {10, 0, 0, 1});
    ASSERT_TRUE(Exists(record_)) << "the record is made beside the client";
    EXPECT_EQ(FileSize(record_), kOriginalRecordSize);
    EXPECT_TRUE(HasOriginal(client_));

    PatchClient(client_, {192, 168, 7, 9});
    const RecordFileContents kept = RecordIn(record_);
    ASSERT_EQ(kept.kind, RecordFileContents::Kind::Record);
    EXPECT_EQ(kept.record.clientSize, original_.size());
    EXPECT_EQ(kept.record.original, SpanOf(original_)) << "the original, not the first address";
    EXPECT_EQ(kept.record.written, (std::vector<PatchSpanBytes>{SpanOf(WithAddress(original_, {10, 0, 0, 1})),
                                                               SpanOf(WithAddress(original_, {192, 168, 7, 9}))}));
    EXPECT_TRUE(ReadBytes(client_) == WithAddress(original_, {192, 168, 7, 9}));
}

TEST_F(OriginalClientTest, RestoreAfterTwoLaunchesGivesBackTheOriginalByteForByte) {
    ASSERT_NO_FATAL_FAILURE(LaunchTwice());
    const std::vector<uint8_t> record = ReadBytes(record_);

    const RestoreOutcome outcome = RestoreOriginal(client_);

    EXPECT_TRUE(outcome.restored) << outcome.message;
    EXPECT_EQ(outcome.message, "The original server address is back in " + client_ + ".");
    EXPECT_TRUE(ReadBytes(client_) == original_) << "the client is byte for byte the original";
    EXPECT_EQ(ReadBytes(record_), record) << "the record stays";
}

// A damaged record still held the original: nothing replaces it, nothing restores from it, and
// the client keeps what it holds until the player moves the record away.
TEST_F(OriginalClientTest, DamagedRecordIsNeitherTrustedNorWrittenOverNorReplaced) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"cut to 40 bytes",
         [](const std::string& record) {
             std::vector<uint8_t> bytes = ReadBytes(record);
             bytes.resize(40);
             WriteBytes(record, bytes);
         }},
        {"a byte flipped",
         [](const std::string& record) {
             std::vector<uint8_t> bytes = ReadBytes(record);
             bytes[24 + 1] ^= 0x01;  // a byte of the original outside the twelve sites
             WriteBytes(record, bytes);
         }},
        {"a folder in its place",
         [](const std::string& record) {
             ASSERT_TRUE(DeleteFileA(record.c_str()));
             MakeFolder(record);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveTree(record_);
        DeleteFileA(record_.c_str());
        CopyDemoClient(client_);
        ASSERT_NO_FATAL_FAILURE(LaunchTwice());
        c.damage(record_);
        const std::vector<uint8_t> launched = ReadBytes(client_);
        // A folder in the record's place reads as nothing.
        const auto recordAsIs = [&] { return CanRead(record_) ? ReadBytes(record_) : std::vector<uint8_t>(); };
        const std::vector<uint8_t> damaged = recordAsIs();

        try {
            PatchClient(client_, {10, 0, 0, 3});
            ADD_FAILURE() << "the launch went through";
        } catch (const EOriginalDamaged& error) {
            EXPECT_EQ(error.RecordPath(), record_);
        }
        ExpectRestoreRefused(RestoreOriginal(client_), client_,
                             "The record of its original, " + record_ + ", is damaged");

        EXPECT_TRUE(HasOriginal(client_)) << "the restore item stays there to say so";
        EXPECT_TRUE(ReadBytes(client_) == launched) << "the client is untouched";
        EXPECT_EQ(recordAsIs(), damaged) << "the record is untouched";
        EXPECT_FALSE(Exists(FallbackRecordPath(client_))) << "no record replaces it elsewhere";
    }

    // Moved away, the record no longer stands in the way: the client's present bytes become its original.
    RemoveTree(record_);
    PatchClient(client_, {10, 0, 0, 4});
    EXPECT_EQ(RecordIn(record_).record.original, SpanOf(WithAddress(original_, {192, 168, 4, 2})));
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
    const std::string fallback = FallbackRecordPath(client_);
    EXPECT_EQ(fallback.find(appData_.path() + "\\Quillmarsh Launcher\\client.exe-"), 0u) << fallback;
    EXPECT_EQ(RecordIn(fallback).record.original, SpanOf(original_)) << "the record goes to the local application data";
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
TEST_F(OriginalClientTest, VersionOneRecordIsUsedAndRewrittenAsVersionTwo) {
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
    EXPECT_FALSE(rewritten.record.fromVersion1);
    EXPECT_EQ(rewritten.record.original, span);
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == original_);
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
