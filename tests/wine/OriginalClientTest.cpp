// The record of a client's original, made before the launcher first writes the client, and the
// restore that writes it back: real files under Wine, the demo client as the one fixture client.
#include <gtest/gtest.h>

#include <functional>

#include "core/OriginalClient.h"
#include "core/PatchClient.h"
#include "rules/OriginalRecord.h"
#include "support/TestFiles.h"
#include "support/TestProcess.h"

namespace {

// A client in a fresh folder, with the user's local application data folder one of the test's own.
class OriginalClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyDemoClient(client_);
        original_ = ReadBytes(client_);
    }

    // The record the launcher should keep of `bytes`.
    static std::vector<uint8_t> RecordOf(const std::vector<uint8_t>& bytes) {
        OriginalRecord record;
        record.clientSize = bytes.size();
        std::copy_n(bytes.begin() + kPatchSpanOffset, kPatchSpanLength, record.span.begin());
        const OriginalRecordBytes encoded = EncodeOriginalRecord(record);
        return {encoded.begin(), encoded.end()};
    }

    // The demo client with one of the span's bytes that the launcher never writes changed: another build.
    std::vector<uint8_t> AnotherBuild() const {
        std::vector<uint8_t> bytes = original_;
        bytes[kPatchSpanOffset + 1] ^= 0x5A;
        return bytes;
    }

    TempDir dir_;
    TempDir appData_;
    EnvironmentValue localAppData_{"LOCALAPPDATA", appData_.path()};
    const std::string client_ = dir_ / "client.exe";
    const std::string record_ = dir_ / "client.exe.original";
    std::vector<uint8_t> original_;
};

TEST_F(OriginalClientTest, RecordIsMadeOnceAndSurvivesLaterLaunchesToOtherAddresses) {
    EXPECT_FALSE(HasOriginal(client_));
    PatchClient(client_, {10, 0, 0, 1});
    ASSERT_TRUE(Exists(record_)) << "the record is made beside the client";
    EXPECT_EQ(ReadBytes(record_), RecordOf(original_));
    EXPECT_TRUE(HasOriginal(client_));

    PatchClient(client_, {192, 168, 7, 9});
    EXPECT_EQ(ReadBytes(record_), RecordOf(original_)) << "the record still holds the original, not the first address";
    EXPECT_EQ(ReadBytes(client_), WithAddress(original_, {192, 168, 7, 9}));
}

TEST_F(OriginalClientTest, RestoreAfterTwoLaunchesGivesBackTheOriginalByteForByte) {
    PatchClient(client_, {10, 0, 0, 1});
    PatchClient(client_, {203, 0, 113, 5});

    const RestoreOutcome outcome = RestoreOriginal(client_);

    EXPECT_TRUE(outcome.restored) << outcome.message;
    EXPECT_EQ(outcome.message, "The original server address is back in " + client_ + ".");
    EXPECT_TRUE(ReadBytes(client_) == original_) << "the client is byte for byte the original";
    EXPECT_EQ(ReadBytes(record_), RecordOf(original_)) << "the record stays";
}

TEST_F(OriginalClientTest, ReplacedClientGetsANewRecord) {
    PatchClient(client_, {10, 0, 0, 1});
    const std::vector<uint8_t> replacement = AnotherBuild();
    WriteBytes(client_, replacement);

    PatchClient(client_, {10, 0, 0, 2});

    EXPECT_EQ(ReadBytes(record_), RecordOf(replacement)) << "the record describes the new client";
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == replacement);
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
         "its size, or bytes the launcher never writes, differ. It is left as it is."},
        {"another size", true,
         [this] {
             std::vector<uint8_t> longer = original_;
             longer.push_back(0);
             WriteBytes(client_, longer);
         },
         "its size, or bytes the launcher never writes, differ"},
        {"too short to hold the sites", true,
         [this] { WriteBytes(client_, std::vector<uint8_t>(4096, 0x90)); },
         "its size, or bytes the launcher never writes, differ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CopyDemoClient(client_);
        DeleteFileA(record_.c_str());
        if (c.launched) PatchClient(client_, {10, 0, 0, 1});
        c.arrange();
        const std::vector<uint8_t> before = ReadBytes(client_);

        const RestoreOutcome outcome = RestoreOriginal(client_);

        EXPECT_FALSE(outcome.restored);
        EXPECT_EQ(outcome.message.find("Could not restore the original server address of " + client_ + ".\n"), 0u)
            << outcome.message;
        EXPECT_NE(outcome.message.find(c.words), std::string::npos) << outcome.message;
        EXPECT_TRUE(ReadBytes(client_) == before) << "the client is not touched";
    }
}

TEST_F(OriginalClientTest, RestoreOfAMissingOrHeldClientSaysWhy) {
    PatchClient(client_, {10, 0, 0, 1});
    const std::vector<uint8_t> patched = ReadBytes(client_);
    {
        FileHolder game(client_, FileHolder::Access::Write);
        const RestoreOutcome outcome = RestoreOriginal(client_);
        EXPECT_FALSE(outcome.restored);
        EXPECT_NE(outcome.message.find("The client is in use by another program. Is the game running?"),
                  std::string::npos)
            << outcome.message;
    }
    EXPECT_TRUE(ReadBytes(client_) == patched);

    ASSERT_TRUE(DeleteFileA(client_.c_str()));
    const RestoreOutcome missing = RestoreOriginal(client_);
    EXPECT_FALSE(missing.restored);
    EXPECT_NE(missing.message.find("The file is not there."), std::string::npos) << missing.message;
}

TEST_F(OriginalClientTest, FileOfTheRecordsNameThatIsNoRecordIsNeverWrittenOver) {
    // The player's own copy of the client, under the name a record would take.
    CopyDemoClient(record_);

    PatchClient(client_, {10, 0, 0, 1});

    EXPECT_TRUE(ReadBytes(record_) == original_) << "the player's copy is untouched";
    const std::string fallback = OriginalRecordPlaces(client_).at[1];
    EXPECT_EQ(fallback.find(appData_.path() + "\\Quillmarsh Launcher\\client.exe-"), 0u) << fallback;
    EXPECT_EQ(ReadBytes(fallback), RecordOf(original_)) << "the record goes to the local application data";
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == original_);
}

TEST_F(OriginalClientTest, TwoClientsInOneFolderKeepTwoRecords) {
    const std::string second = dir_ / "myclient.exe";
    const std::vector<uint8_t> secondOriginal = AnotherBuild();
    WriteBytes(second, secondOriginal);

    PatchClient(client_, {10, 0, 0, 1});
    PatchClient(second, {10, 0, 0, 2});
    PatchClient(client_, {10, 0, 0, 3});

    EXPECT_EQ(ReadBytes(record_), RecordOf(original_));
    EXPECT_EQ(ReadBytes(dir_ / "myclient.exe.original"), RecordOf(secondOriginal));
    EXPECT_TRUE(RestoreOriginal(second).restored);
    EXPECT_TRUE(ReadBytes(second) == secondOriginal);
    EXPECT_TRUE(ReadBytes(client_) == WithAddress(original_, {10, 0, 0, 3})) << "the other client is not touched";
    EXPECT_TRUE(RestoreOriginal(client_).restored);
    EXPECT_TRUE(ReadBytes(client_) == original_);
}

}  // namespace
