/*
 * Checks how a player number is kept in player.dat as four little-endian bytes. ReadPlayerFile and
 * UpdatePlayerFile are given the path of client.exe and work on the player.dat beside it, while
 * the tests prepare and inspect that file directly through player_. Reading yields decimal text,
 * with "0" for no file. Updating writes a positive number, deletes the file for zero and ignores a
 * negative one.
 */
#include <gtest/gtest.h>

#include "support/TestFiles.h"
#include "core/PlayerFile.h"
#include "rules/RunErrors.h"

namespace {

// GoogleTest builds a new fixture for each test, so no player.dat carries over. dir_ must stay
// declared first because both paths are initialised from it. No test creates client.exe, as only
// its folder matters here.
class PlayerFile : public ::testing::Test {
protected:
    TempDir dir_;
    const std::string client_ = dir_ / "client.exe";
    const std::string player_ = dir_ / "player.dat";
};

TEST_F(PlayerFile, ReadsTheFirstFourBytesAsAnUnsignedNumber) {
    // The lowest byte comes first: 0x39 + 0x30 * 256 = 57 + 12288 = 12345. Four 0xFF bytes must
    // read as 4294967295 and not as -1.
    struct {
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {{0x39, 0x30, 0x00, 0x00}, "12345"},
        {{0xD2, 0x04, 0x00, 0x00}, "1234"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        {{0x07, 0x00, 0x00, 0x00, 1, 2, 3, 4, 5, 6}, "7"},  // anything after the record is ignored
    };
    for (const auto& c : cases) {
        WriteBytes(player_, c.bytes);
        EXPECT_EQ(ReadPlayerFile(client_), c.text);
    }
}

TEST_F(PlayerFile, NoFileReadsAsZero) {
    EXPECT_EQ(ReadPlayerFile(client_), "0");
    ASSERT_TRUE(CreateDirectoryA(player_.c_str(), nullptr));  // a folder does not count as the file
    EXPECT_EQ(ReadPlayerFile(client_), "0");
}

TEST_F(PlayerFile, ShortFileRaisesReadBeyondEndOfFile) {
    // An empty file is not treated like a missing one: it raises, where no file at all reads as
    // "0".
    for (std::vector<uint8_t> bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{0x01, 0x02},
                                       std::vector<uint8_t>{1, 2, 3}}) {
        WriteBytes(player_, bytes);
        try {
            ReadPlayerFile(client_);
            FAIL() << bytes.size() << " bytes must raise";
        } catch (const EInOutError& error) {
            EXPECT_STREQ(error.what(), "Read beyond end of file");
        }
    }
}

TEST_F(PlayerFile, ReadOnlyFileIsReadNormally) {
    WriteBytes(player_, {0xD2, 0x04, 0x00, 0x00});
    SetReadOnly(player_, true);
    EXPECT_EQ(ReadPlayerFile(client_), "1234");
}

TEST_F(PlayerFile, UpdateWritesExactlyFourLittleEndianBytes) {
    UpdatePlayerFile(client_, 16581375);
    // 16581375 is 0x00FD02FF, stored from its lowest byte up.
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{0xFF, 0x02, 0xFD, 0x00}));
    // A file of another length, longer or shorter, holds exactly the four bytes after it.
    for (size_t length : {10, 2}) {
        WriteBytes(player_, std::vector<uint8_t>(length, 0xEE));
        UpdatePlayerFile(client_, 7);
        EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{0x07, 0x00, 0x00, 0x00})) << "from " << length << " bytes";
    }
    EXPECT_EQ(ReadPlayerFile(client_), "7");
}

// A player who hid the file finds it updated and still hidden; Windows refuses to make a hidden
// file anew over the old one.
TEST_F(PlayerFile, HiddenFileIsUpdatedAndStaysHidden) {
    WriteBytes(player_, {1, 0, 0, 0});
    SetFileAttributesA(player_.c_str(), FILE_ATTRIBUTE_HIDDEN);
    UpdatePlayerFile(client_, 5);
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{5, 0, 0, 0}));
    EXPECT_TRUE(GetFileAttributesA(player_.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(PlayerFile, IdZeroDeletesTheFileAndNegativeChangesNothing) {
    UpdatePlayerFile(client_, 0);  // no file: nothing to do, nothing reported
    EXPECT_FALSE(Exists(player_));

    WriteBytes(player_, {1, 0, 0, 0});
    // The file exists at this point, so either a deletion or a write of -5 would show in the
    // bytes.
    UpdatePlayerFile(client_, -5);
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{1, 0, 0, 0}));

    // Deleting agrees with reading, because a missing file gives "0" again.
    UpdatePlayerFile(client_, 0);
    EXPECT_FALSE(Exists(player_));
}

TEST_F(PlayerFile, ReadOnlyFileCannotBeReplaced) {
    if (!ReadOnlyIsEnforced()) GTEST_SKIP() << "Wine ignores the read-only attribute for root: run as an unprivileged user";
    WriteBytes(player_, {1, 0, 0, 0});
    SetReadOnly(player_, true);
    try {
        UpdatePlayerFile(client_, 5);
        FAIL() << "a read-only player file must raise";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "File access denied");
    }
    // The old record must survive whole, so the refusal has to come before the file is emptied or
    // partly written.
    EXPECT_EQ(ReadBytes(player_), (std::vector<uint8_t>{1, 0, 0, 0}));
}

}  // namespace
