#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/Checksum.h"
#include "rules/OriginalRecord.h"

namespace {

using Kind = RecordFileContents::Kind;

PatchSpanBytes Span(uint8_t first) {
    PatchSpanBytes span;
    for (size_t i = 0; i < span.size(); ++i) span[i] = static_cast<uint8_t>(first + i);
    return span;
}

PatchSpanBytes Patched(PatchSpanBytes span, const AddressBytes& address) {
    PatchSpan(span, address);
    return span;
}

OriginalRecord Sample() {
    OriginalRecord record;
    record.clientSize = 0x0102030405ull;
    record.original = Span(0xC0);
    record.written = {Patched(record.original, {10, 0, 0, 1}), Patched(record.original, {192, 168, 4, 2})};
    return record;
}

std::vector<uint8_t> Bytes(const OriginalRecordBytes& bytes) { return {bytes.begin(), bytes.end()}; }

Kind KindOf(const std::vector<uint8_t>& bytes) { return DecodeOriginalRecord(bytes.data(), bytes.size()).kind; }

// A record as the launcher wrote them before version 2: the first 85 bytes, version 1.
std::vector<uint8_t> Version1(const OriginalRecord& record) {
    std::vector<uint8_t> bytes = Bytes(EncodeOriginalRecord(record));
    bytes.resize(85);
    bytes[8] = 1;
    return bytes;
}

TEST(OriginalRecord, ChecksumIsZipsCrc32) {
    const std::string check = "123456789";  // the standard check input of CRC-32
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
}

TEST(OriginalRecord, IsTheDocumentedTwoHundredAndTwelveBytes) {
    const OriginalRecord record = Sample();
    const std::vector<uint8_t> bytes = Bytes(EncodeOriginalRecord(record));
    ASSERT_EQ(bytes.size(), 212u);
    const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + 24);
    const std::vector<uint8_t> expected = {'Q', 'M', 'O', 'R', 'I', 'G', 'I', 'N',  // magic
                                           2, 0,                                    // version
                                           61, 0,                                   // span length
                                           0x04, 0x22, 0x03, 0x00,                  // span offset 205316
                                           0x05, 0x04, 0x03, 0x02, 0x01, 0, 0, 0};  // client size
    EXPECT_EQ(head, expected);
    const auto spanAt = [&](size_t offset) { return std::vector<uint8_t>(bytes.begin() + offset, bytes.begin() + offset + 61); };
    const auto vector = [](const PatchSpanBytes& span) { return std::vector<uint8_t>(span.begin(), span.end()); };
    EXPECT_EQ(spanAt(24), vector(record.original)) << "the original";
    EXPECT_EQ(bytes[85], 2) << "how many written spans";
    EXPECT_EQ(spanAt(86), vector(record.written[0]));
    EXPECT_EQ(spanAt(147), vector(record.written[1]));
    const uint32_t crc = Crc32(bytes.data(), 208);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 208, bytes.end()),
              (std::vector<uint8_t>{uint8_t(crc), uint8_t(crc >> 8), uint8_t(crc >> 16), uint8_t(crc >> 24)}));

    OriginalRecord single = record;
    single.written.resize(1);
    EXPECT_EQ(Bytes(EncodeOriginalRecord(single))[85], 1);
    EXPECT_EQ(Bytes(EncodeOriginalRecord(single))[147], 0) << "an unused span is zeros";
}

TEST(OriginalRecord, DecodesWhatItEncodesAndTheVersionOneRecord) {
    for (size_t written = 0; written <= 2; ++written) {
        OriginalRecord record = Sample();
        record.written.resize(written);
        const RecordFileContents decoded = DecodeOriginalRecord(EncodeOriginalRecord(record).data(), 212);
        EXPECT_EQ(decoded.kind, Kind::Record);
        EXPECT_EQ(decoded.record, record) << written << " written spans";
    }
    const std::vector<uint8_t> version1 = Version1(Sample());
    const RecordFileContents decoded = DecodeOriginalRecord(version1.data(), version1.size());
    ASSERT_EQ(decoded.kind, Kind::Record);
    EXPECT_TRUE(decoded.record.fromVersion1);
    EXPECT_EQ(decoded.record.clientSize, Sample().clientSize);
    EXPECT_EQ(decoded.record.original, Sample().original);
}

// Whatever is wrong with a record, it is damaged, never taken for another file the launcher may
// write beside; a file of another kind is no record at all.
TEST(OriginalRecord, DamagedRecordIsToldFromAnotherFile) {
    const std::vector<uint8_t> good = Bytes(EncodeOriginalRecord(Sample()));
    const auto cut = [&](size_t length) { return std::vector<uint8_t>(good.begin(), good.begin() + length); };
    const auto flipped = [&](size_t at) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= 0x40;
        return bytes;
    };
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> futureVersion = good;
    futureVersion[8] = 3;
    OriginalRecord tooSmall = Sample();
    tooSmall.clientSize = kMinClientSize - 1;  // no client that short is ever written
    std::vector<uint8_t> program(300000, 0x90);
    program[0] = 'M';
    program[1] = 'Z';
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        Kind kind;
    } cases[] = {
        {"cut to nothing", {}, Kind::Damaged},
        {"cut to 5 bytes", cut(5), Kind::Damaged},
        {"cut to 40 bytes", cut(40), Kind::Damaged},
        {"cut to 211 bytes", cut(211), Kind::Damaged},
        {"with more after it", longer, Kind::Damaged},
        {"a flipped magic byte", flipped(0), Kind::Damaged},
        {"a flipped size byte", flipped(17), Kind::Damaged},
        {"a flipped byte of the original", flipped(24 + 1), Kind::Damaged},
        {"a flipped byte of a written span", flipped(150), Kind::Damaged},
        {"a flipped checksum byte", flipped(211), Kind::Damaged},
        {"a version this launcher does not know", futureVersion, Kind::Damaged},
        {"a client size too small", Bytes(EncodeOriginalRecord(tooSmall)), Kind::Damaged},
        {"a version 1 record cut short", std::vector<uint8_t>(good.begin(), good.begin() + 84), Kind::Damaged},
        {"a copy of the client", program, Kind::NotARecord},
        {"a short text", {'h', 'i', '\n'}, Kind::NotARecord},
    };
    for (const auto& c : cases) EXPECT_EQ(KindOf(c.bytes), c.kind) << c.what;
}

TEST(OriginalRecord, DescribesTheOriginalAndWhatTheLauncherWroteOnly) {
    const OriginalRecord record = Sample();
    const uint64_t size = record.clientSize;
    PatchSpanBytes otherOutsideTheSites = record.original;
    otherOutsideTheSites[1] ^= 0xFF;  // span byte 1 is no site
    const struct {
        const char* what;
        uint64_t size;
        PatchSpanBytes span;
        bool describes;
    } cases[] = {
        {"the original", size, record.original, true},
        {"the span the launcher wrote", size, record.written[0], true},
        {"the span it was about to write", size, record.written[1], true},
        {"an address the launcher never wrote", size, Patched(record.original, {10, 0, 0, 2}), false},
        {"another size", size + 1, record.original, false},
        {"another byte outside the sites", size, otherOutsideTheSites, false},
    };
    for (const auto& c : cases) EXPECT_EQ(RecordDescribes(record, c.size, c.span), c.describes) << c.what;

    // A version 1 record did not keep what the launcher wrote: any twelve site bytes are its.
    const std::vector<uint8_t> version1 = Version1(record);
    const OriginalRecord old = DecodeOriginalRecord(version1.data(), version1.size()).record;
    EXPECT_TRUE(RecordDescribes(old, size, Patched(record.original, {10, 0, 0, 2})));
    EXPECT_FALSE(RecordDescribes(old, size, otherOutsideTheSites));
}

TEST(OriginalRecord, ListsTheSpanTheClientHoldsAndTheOneAboutToBeWritten) {
    const PatchSpanBytes original = Span(0x10);
    const PatchSpanBytes first = Patched(original, {10, 0, 0, 1});
    const PatchSpanBytes second = Patched(original, {10, 0, 0, 2});
    const PatchSpanBytes third = Patched(original, {10, 0, 0, 3});

    const OriginalRecord made = RecordBeforeWriting(NewOriginalRecord(300000, original), original, first);
    EXPECT_EQ(made.original, original);
    EXPECT_EQ(made.written, std::vector<PatchSpanBytes>{first});

    const OriginalRecord again = RecordBeforeWriting(made, first, first);
    EXPECT_EQ(again, made) << "nothing new to keep: the record is not written again";

    const OriginalRecord next = RecordBeforeWriting(made, first, second);
    EXPECT_EQ(next.written, (std::vector<PatchSpanBytes>{first, second}));
    EXPECT_EQ(RecordBeforeWriting(next, second, third).written, (std::vector<PatchSpanBytes>{second, third}))
        << "what the client held before the last write is no longer needed";
    EXPECT_EQ(RecordBeforeWriting(next, second, original), next) << "both listed already: the original always is";
    EXPECT_EQ(RecordBeforeWriting(next, third, original).written, std::vector<PatchSpanBytes>{third})
        << "the original needs no listing";

    const std::vector<uint8_t> version1 = Version1(NewOriginalRecord(300000, original));
    const OriginalRecord old = DecodeOriginalRecord(version1.data(), version1.size()).record;
    const OriginalRecord rewritten = RecordBeforeWriting(old, first, first);
    EXPECT_FALSE(rewritten.fromVersion1) << "a version 1 record is written anew as version 2";
    EXPECT_EQ(rewritten.written, std::vector<PatchSpanBytes>{first});
}

TEST(OriginalRecord, FallbackNameIsPinnedForAKnownPath) {
    // Pinned: players' records in the local application data are found by this name.
    EXPECT_EQ(FallbackRecordName("C:\\Games\\Vorthane\\client.exe"), "client.exe-967c57bfdb1c5983.original");
    EXPECT_EQ(FallbackRecordName("c:\\GAMES\\vorthane\\Client.EXE"), "Client.EXE-967c57bfdb1c5983.original")
        << "Windows ignores the ASCII letters' case";
    EXPECT_NE(FallbackRecordName("C:\\Games\\Other\\client.exe"), FallbackRecordName("C:\\Games\\Vorthane\\client.exe"));
}

TEST(OriginalRecord, FallbackNameStaysWithinAFileNamesLengthForAnyClientName) {
    const auto utf16Length = [](const std::string& utf8) {
        size_t units = 0;
        for (size_t i = 0; i < utf8.size(); ++i) {
            const auto byte = static_cast<uint8_t>(utf8[i]);
            if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
        }
        return units;
    };
    for (const std::string& letter : {std::string("a"), std::string("\xD0\x96"), std::string("\xF0\x9F\x8E\xAE")}) {
        std::string name;
        while (utf16Length(name) < 244) name += letter;
        const std::string fallback = FallbackRecordName("C:\\Games\\" + name + "client.exe");
        EXPECT_LE(utf16Length(fallback), 255u) << fallback;
        EXPECT_TRUE(fallback.ends_with(".original")) << fallback;
        EXPECT_EQ((fallback.size() - std::string("-0123456789abcdef.original").size()) % letter.size(), 0u)
            << "cut at a whole character: " << fallback;
    }
}

}  // namespace
