/*
 * Checks that PatchClient changes just the address bytes of a client file and leaves the file as
 * it was when the patch is refused. The usual path is to build a file in a temporary directory,
 * keep a copy of its bytes, patch it, and compare what is read back with that copy or with
 * WithAddress applied to it. Refusals arrive as EInOutError, which PatchErrorCode turns into a
 * number so that a test can go on to compare the bytes.
 */
#include <gtest/gtest.h>

#include "support/TestFiles.h"
#include "support/TestProcess.h"
#include "core/PatchClient.h"
#include "rules/RunErrors.h"

namespace {

// A client-like file whose bytes all differ from their neighbours, so a stray write shows.
std::vector<uint8_t> PatternedBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    // The cast wraps modulo 256, so neighbours stay 7 apart even across the wrap: index 36 gives
    // 255 and index 37 gives 6.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// Returns 0 when nothing is thrown, so 0 stands for a completed patch. An exception of another
// type is not caught here and fails the calling test.
int PatchErrorCode(const std::string& path, const AddressBytes& address) {
    try {
        PatchClient(path, address);
    } catch (const EInOutError& error) {
        return error.ErrorCode();
    }
    return 0;
}

TEST(PatchClient, WritesTheAddressAtExactlyTheTwelveSites) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    const std::vector<uint8_t> original = PatternedBytes(300 * 1024);
    WriteBytes(client, original);

    PatchClient(client, {10, 0, 0, 1});

    const std::vector<uint8_t> after = ReadBytes(client);
    ASSERT_EQ(after.size(), original.size()) << "the patch must keep the file's size";
    EXPECT_EQ(after, WithAddress(original, {10, 0, 0, 1}));
    // These literal offsets do not depend on WithAddress. The groups start 24 bytes apart, with
    // the last octet 12 bytes after the first. The pattern holds 0x1F at 205316 and 0x73 at
    // 205328, so an unpatched file cannot pass.
    for (uint32_t offset : {205316u, 205340u, 205364u}) EXPECT_EQ(after[offset], 0x0A) << offset;
    for (uint32_t offset : {205328u, 205352u, 205376u}) EXPECT_EQ(after[offset], 0x01) << offset;
}

TEST(PatchClient, PatchingTwiceLeavesTheSameFile) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    CopyDemoClient(client);
    PatchClient(client, {192, 168, 0, 10});
    const std::vector<uint8_t> once = ReadBytes(client);
    PatchClient(client, {192, 168, 0, 10});
    EXPECT_EQ(ReadBytes(client), once);
}

TEST(PatchClient, RefusesAClientTooShortToHoldEverySiteAndLeavesItAlone) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    // The last site is offset 205376, so a file of 205376 bytes ends just before it while the
    // earlier sites fit. A patch that wrote those before noticing the end would fail the byte
    // comparison.
    for (size_t size : {size_t{0}, size_t{205316}, size_t{205376}}) {
        const std::vector<uint8_t> original = PatternedBytes(size);
        WriteBytes(client, original);
        EXPECT_EQ(PatchErrorCode(client, {1, 2, 3, 4}), EInOutError::kReadBeyondEnd) << size << " bytes";
        EXPECT_EQ(ReadBytes(client), original) << size << " bytes";
    }
    // One byte more holds the last site.
    const std::vector<uint8_t> original = PatternedBytes(205377);
    WriteBytes(client, original);
    PatchClient(client, {1, 2, 3, 4});
    EXPECT_EQ(ReadBytes(client), WithAddress(original, {1, 2, 3, 4}));
}

TEST(PatchClient, MissingClientRaisesFileNotFound) {
    TempDir dir;
    try {
        PatchClient(dir / "client.exe", {1, 2, 3, 4});
        FAIL() << "a missing client must raise";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
}

TEST(PatchClient, RunningClientIsNotTouched) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    CopyDemoClient(client);
    const std::vector<uint8_t> original = ReadBytes(client);
    RunningProcess running(client);  // the demo client waits in its message box

    // Any non-zero code passes, since the test needs a refusal and not a particular reason.
    EXPECT_NE(PatchErrorCode(client, {1, 2, 3, 4}), 0) << "a running client cannot be opened for writing";
    running.Stop();
    EXPECT_EQ(ReadBytes(client), original);
}

TEST(PatchClient, ClientHeldWithoutWriteSharingIsNotTouched) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    CopyDemoClient(client);
    const std::vector<uint8_t> original = ReadBytes(client);
    {
        // The inner scope releases the file before its bytes are read back.
        FileHolder holder(client);  // another process holds it with read sharing only
        EXPECT_EQ(PatchErrorCode(client, {1, 2, 3, 4}), ERROR_SHARING_VIOLATION);
    }
    EXPECT_EQ(ReadBytes(client), original);
}

TEST(PatchClient, ReadOnlyClientRaisesAccessDenied) {
    if (!ReadOnlyIsEnforced()) GTEST_SKIP() << "Wine ignores the read-only attribute for root: run as an unprivileged user";
    TempDir dir;
    const std::string client = dir / "client.exe";
    CopyDemoClient(client);
    const std::vector<uint8_t> original = ReadBytes(client);
    SetReadOnly(client, true);
    EXPECT_EQ(PatchErrorCode(client, {1, 2, 3, 4}), ERROR_ACCESS_DENIED);
    EXPECT_EQ(ReadBytes(client), original);
}

TEST(PatchClient, LargeClientIsPatchedAtExactlyItsTwelveBytes) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    CopyDemoClient(client);
    constexpr uint64_t kLarge = 300ull << 20;
    // The extended file is 314572800 bytes long, far past the last site, so the size check below
    // also catches a patch that cuts the tail off.
    ExtendFile(client, kLarge);
    const std::vector<uint8_t> original = ReadBytes(client);

    PatchClient(client, {203, 0, 113, 7});

    EXPECT_EQ(FileSize(client), kLarge);
    EXPECT_TRUE(ReadBytes(client) == WithAddress(original, {203, 0, 113, 7})) << "only the twelve sites may change";
}

}  // namespace
