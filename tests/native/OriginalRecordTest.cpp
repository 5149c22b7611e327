#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/OriginalRecord.h"

namespace {

OriginalRecord Sample() {
    OriginalRecord record;
    record.clientSize = 0x0102030405ull;
    for (size_t i = 0; i < record.span.size(); ++i) record.span[i] = static_cast<uint8_t>(0xC0 + i);
    return record;
}

TEST(OriginalRecord, IsTheDocumentedEightyFiveBytes) {
    const OriginalRecord record = Sample();
    const OriginalRecordBytes bytes = EncodeOriginalRecord(record);
    const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 24);
    const std::vector<uint8_t> expected = {'Q', 'M', 'O', 'R', 'I', 'G', 'I', 'N',  // magic
                                           1, 0,                                    // version
                                           61, 0,                                   // span length
                                           0x04, 0x22, 0x03, 0x00,                  // span offset 205316
                                           0x05, 0x04, 0x03, 0x02, 0x01, 0, 0, 0};  // client size
    EXPECT_EQ(head, expected);
    EXPECT_TRUE(std::equal(record.span.begin(), record.span.end(), bytes.begin() + 24)) << "the span follows";
    EXPECT_EQ(bytes.size(), 85u);
}

TEST(OriginalRecord, DecodesWhatItEncodes) {
    const OriginalRecordBytes bytes = EncodeOriginalRecord(Sample());
    EXPECT_EQ(DecodeOriginalRecord(bytes.data(), bytes.size()), Sample());
}

TEST(OriginalRecord, AnythingElseIsNoRecord) {
    const OriginalRecordBytes good = EncodeOriginalRecord(Sample());
    const struct {
        const char* what;
        size_t at;  // the byte changed; the length when `length` differs
        size_t length;
    } cases[] = {
        {"another magic", 0, 85}, {"another version", 8, 85},     {"another span length", 10, 85},
        {"another span offset", 12, 85}, {"cut short", 0, 84}, {"with more after it", 0, 86},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes(good.begin(), good.end());
        bytes.resize(c.length, 0);
        if (c.length == good.size()) bytes[c.at] ^= 0x40;
        EXPECT_EQ(DecodeOriginalRecord(bytes.data(), bytes.size()), std::nullopt) << c.what;
    }
    OriginalRecord tooSmall = Sample();
    tooSmall.clientSize = kMinClientSize - 1;  // no client that short is ever written
    const OriginalRecordBytes small = EncodeOriginalRecord(tooSmall);
    EXPECT_EQ(DecodeOriginalRecord(small.data(), small.size()), std::nullopt);
}

TEST(OriginalRecord, DescribesItsClientWhateverItsTwelveSitesHold) {
    const OriginalRecord record = Sample();
    PatchSpanBytes patched = record.span;
    PatchSpan(patched, {10, 0, 0, 1});
    EXPECT_TRUE(RecordDescribes(record, record.clientSize, record.span)) << "the original itself";
    EXPECT_TRUE(RecordDescribes(record, record.clientSize, patched)) << "the client after a launch";

    EXPECT_FALSE(RecordDescribes(record, record.clientSize + 1, patched)) << "another size";
    // Each of the 49 bytes the launcher never writes tells another file.
    int neverWritten = 0;
    for (size_t i = 0; i < patched.size(); ++i) {
        PatchSpanBytes other = patched;
        other[i] ^= 0xFF;
        const bool isSite = std::any_of(ClientPatchSites.begin(), ClientPatchSites.end(),
                                        [&](const ClientPatchSite& s) { return s.Offset - kPatchSpanOffset == i; });
        if (!isSite) ++neverWritten;
        EXPECT_EQ(RecordDescribes(record, record.clientSize, other), isSite) << "span byte " << i;
    }
    EXPECT_EQ(neverWritten, 49);
}

TEST(OriginalRecord, PlacesBesideTheClientAndByItsFullPath) {
    EXPECT_EQ(OriginalRecordPath("C:\\Games\\Vorthane\\client.exe"), "C:\\Games\\Vorthane\\client.exe.original");
    EXPECT_EQ(OriginalRecordPath("D:\\x\\myclient.exe"), "D:\\x\\myclient.exe.original");

    const std::string name = FallbackRecordName("C:\\Games\\Vorthane\\client.exe");
    ASSERT_EQ(name.size(), std::string("client.exe-0123456789abcdef.original").size()) << name;
    EXPECT_EQ(name.substr(0, 11), "client.exe-");
    EXPECT_EQ(name.substr(27), ".original");
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 11), 27u) << name;
    EXPECT_EQ(FallbackRecordName("c:\\GAMES\\vorthane\\Client.EXE").substr(11), name.substr(11))
        << "Windows ignores the letters' case";
    EXPECT_NE(FallbackRecordName("C:\\Games\\Other\\client.exe"), name) << "another folder, another record";
    EXPECT_NE(FallbackRecordName("C:\\Games\\Vorthane\\myclient.exe"), name) << "another client, another record";
}

}  // namespace
