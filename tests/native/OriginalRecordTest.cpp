/*
 * Pins the byte layout of the record that keeps a client's original patch span, and the rules for
 * reading and updating it. The helpers build records of versions 1 to 4 by hand, so the tests
 * compare the encoder and decoder with bytes made independently of them. Decoding yields a record,
 * a damaged record or no record at all; RecordDescribes and RecordUnsure then judge a client
 * against a decoded record, and RecordBeforeWriting prepares the record for the next write.
 * Players' files depend on this layout and on the fallback name, so a changed expectation here
 * means that existing records may no longer be found or read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/Checksum.h"
#include "rules/OriginalRecord.h"

namespace {

using Kind = RecordFileContents::Kind;

// Neighbouring bytes all differ, so a span that is shifted or cut by one byte does not compare
// equal.
PatchSpanBytes Span(uint8_t first) {
    PatchSpanBytes span;
    for (size_t i = 0; i < span.size(); ++i) span[i] = static_cast<uint8_t>(first + i);
    return span;
}

// The span is taken by value, so the caller's original stays unpatched and can be used again.
PatchSpanBytes Patched(PatchSpanBytes span, const AddressBytes& address) {
    PatchSpan(span, address);
    return span;
}

OriginalRecord Sample() {
    OriginalRecord record;
    // The size needs five bytes and each of them differs, so a field cut to 32 bits or written in
    // the wrong order shows up.
    record.clientSize = 0x0102030405ull;
    record.original = Span(0xC0);
    record.written = {Patched(record.original, {10, 0, 0, 1}), Patched(record.original, {192, 168, 4, 2})};
    record.generation = 7;
    return record;
}

std::vector<uint8_t> Bytes(const OriginalRecordBytes& bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<uint8_t> Vector(const PatchSpanBytes& span) { return {span.begin(), span.end()}; }

// Writes the lowest byte first: 0x0102030405 in 8 bytes is 05 04 03 02 01 00 00 00. At most 8
// bytes may be asked for, since a shift by 64 or more is undefined.
std::vector<uint8_t> LittleEndian(uint64_t value, size_t bytes) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return out;
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// The first 85 bytes every version shares, with `version`.
std::vector<uint8_t> Head(const OriginalRecord& record, uint8_t version) {
    // The version is at offset 8, the client size at 16 to 23 and the original span at 24 to 84.
    // The offsets used in the tests below count from this layout.
    std::vector<uint8_t> bytes = {'Q', 'M', 'O', 'R', 'I', 'G', 'I', 'N', version, 0, 61, 0, 0x04, 0x22, 0x03, 0x00};
    Append(bytes, LittleEndian(record.clientSize, 8));
    Append(bytes, Vector(record.original));
    return bytes;
}

// A record as launchers wrote them before version 2: the first 85 bytes, version 1.
std::vector<uint8_t> Version1(const OriginalRecord& record) { return Head(record, 1); }

// A record as launchers wrote them before version 3: 212 bytes, one checksum over all.
std::vector<uint8_t> Version2(const OriginalRecord& record) {
    // 85 bytes of head, 1 for the count, 2 * 61 for the spans and 4 for the checksum make 212.
    std::vector<uint8_t> bytes = Head(record, 2);
    bytes.push_back(static_cast<uint8_t>(record.written.size()));
    // Both places are always written, and one without a span is filled with 61 zeros, so the
    // record's length does not depend on the count.
    for (size_t i = 0; i < 2; ++i) Append(bytes, i < record.written.size() ? Vector(record.written[i]) : std::vector<uint8_t>(61));
    Append(bytes, LittleEndian(Crc32(bytes.data(), bytes.size()), 4));
    return bytes;
}

// A record as launchers wrote them before version 4: 220 bytes, the original's checksum before the
// generation, which only the whole's checksum covers.
std::vector<uint8_t> Version3(const OriginalRecord& record) {
    std::vector<uint8_t> bytes = Head(record, 3);
    // The checksum sits at 85 to 88 and the generation after it at 89 to 92. Version 4 swaps the
    // two, so that its first checksum covers the generation as well.
    Append(bytes, LittleEndian(Crc32(bytes.data(), 85), 4));
    Append(bytes, LittleEndian(record.generation, 4));
    bytes.push_back(static_cast<uint8_t>(record.written.size()));
    for (size_t i = 0; i < 2; ++i) Append(bytes, i < record.written.size() ? Vector(record.written[i]) : std::vector<uint8_t>(61));
    // The sum is taken over the 216 bytes present so far, before its own 4 bytes are appended.
    Append(bytes, LittleEndian(Crc32(bytes.data(), bytes.size()), 4));
    return bytes;
}

// An empty vector may hand over a null pointer with length 0, so the decoder has to check the
// length before it reads.
RecordFileContents Decoded(const std::vector<uint8_t>& bytes) { return DecodeOriginalRecord(bytes.data(), bytes.size()); }

// The table, start value and final inversion all have to be right to give this result, so one
// input is enough to pin the variant.
TEST(OriginalRecord, ChecksumIsZipsCrc32) {
    const std::string check = "123456789";  // the standard check input of CRC-32
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
}

TEST(OriginalRecord, IsTheDocumentedTwoHundredAndTwentyBytes) {
    OriginalRecord record = Sample();
    // Four different bytes make the order of the generation visible, which Sample's 7 would show
    // less clearly.
    record.generation = 0x01020304;
    const std::vector<uint8_t> bytes = Bytes(EncodeOriginalRecord(record));
    ASSERT_EQ(bytes.size(), 220u);
    std::vector<uint8_t> expected = Head(record, 4);
    Append(expected, {0x04, 0x03, 0x02, 0x01});                       // the generation
    // 89 is the 85-byte head plus the 4 bytes of the generation. The sum itself fills 89 to 92.
    Append(expected, LittleEndian(Crc32(expected.data(), 89), 4));   // the original's part, checked on its own
    expected.push_back(2);                                            // how many written spans
    Append(expected, Vector(record.written[0]));
    Append(expected, Vector(record.written[1]));
    // 216 is the 93 bytes up to here, the count and two spans of 61. The 4 bytes of this sum
    // complete the 220.
    Append(expected, LittleEndian(Crc32(expected.data(), 216), 4));  // the whole
    EXPECT_EQ(bytes, expected);

    OriginalRecord single = record;
    single.written.resize(1);
    // Offset 93 holds the count. The first span takes 94 to 154, so the second, unused here,
    // starts at 155.
    EXPECT_EQ(Bytes(EncodeOriginalRecord(single))[93], 1);
    EXPECT_EQ(Bytes(EncodeOriginalRecord(single))[155], 0) << "an unused span is zeros";
}

TEST(OriginalRecord, DecodesWhatItEncodesAndTheRecordsOfLaunchersBefore) {
    // Covers an empty, a half-filled and a full list, as the unused places must not come back as
    // spans of zeros.
    for (size_t written = 0; written <= 2; ++written) {
        OriginalRecord record = Sample();
        record.written.resize(written);
        record.generation = 7;
        const RecordFileContents decoded = Decoded(Bytes(EncodeOriginalRecord(record)));
        EXPECT_EQ(decoded.kind, Kind::Record);
        EXPECT_EQ(decoded.record, record) << written << " written spans";

        const RecordFileContents version3 = Decoded(Version3(record));
        EXPECT_EQ(version3.kind, Kind::Record);
        EXPECT_EQ(version3.record, record) << "version 3, " << written << " written spans";

        // This has to follow the version 3 check, which still expects the generation 7.
        record.generation = 0;  // version 2 kept none
        const RecordFileContents version2 = Decoded(Version2(record));
        EXPECT_EQ(version2.kind, Kind::Record);
        EXPECT_EQ(version2.record, record) << "version 2, " << written << " written spans";
    }
    // A version 1 record cannot equal Sample, whose written spans it never stored, so the fields
    // it does keep are compared one by one.
    const RecordFileContents version1 = Decoded(Version1(Sample()));
    ASSERT_EQ(version1.kind, Kind::Record);
    EXPECT_TRUE(version1.record.writtenUnknown);
    EXPECT_FALSE(version1.record.listDamaged) << "version 1 kept no list to damage";
    EXPECT_EQ(version1.record.clientSize, Sample().clientSize);
    EXPECT_EQ(version1.record.original, Sample().original);
}

// Whatever is wrong with a record, it is damaged, never taken for another file the launcher may
// write beside; a file of another kind is no record at all. The original's part, its generation
// with it, is checked on its own: whole, it is read even where the list of written spans is not.
// A record of version 3 kept its generation outside that part: with a damaged list, it is unknown.
TEST(OriginalRecord, DamagedRecordIsToldFromAnotherFileAndItsOriginalReadWhileWhole) {
    // The last two outcomes both yield a usable original with an unknown list. They differ only in
    // whether the generation could be read.
    enum Outcome { Damaged, NotARecord, OriginalOnly, OriginalWithoutGeneration };
    const std::vector<uint8_t> good = Bytes(EncodeOriginalRecord(Sample()));
    // The length must not exceed the 220 bytes of the good record, because the end iterator is not
    // checked.
    const auto cut = [&](size_t length) { return std::vector<uint8_t>(good.begin(), good.begin() + length); };
    const auto flipped = [&](const std::vector<uint8_t>& from, size_t at) {
        std::vector<uint8_t> bytes = from;
        // Flipping one bit always changes the byte, whatever it held, so the case cannot pass by
        // accident as an intact record.
        bytes[at] ^= 0x40;
        return bytes;
    };
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> futureVersion = good;
    futureVersion[8] = 5;
    OriginalRecord tooSmall = Sample();
    // The size is lowered before encoding, so both checksums match and only the size itself can
    // make the record damaged.
    tooSmall.clientSize = kMinClientSize - 1;  // no client that short is ever written
    std::vector<uint8_t> version1CutShort = Version1(Sample());
    version1CutShort.pop_back();
    // A file of this kind must not count as a damaged record. The rows with a flipped magic byte
    // or only 5 bytes left show the other side: what still resembles a record is damaged, not
    // foreign.
    std::vector<uint8_t> program(300000, 0x90);
    program[0] = 'M';
    program[1] = 'Z';
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        Outcome outcome;
    } cases[] = {
        {"cut to nothing", {}, Damaged},
        {"cut to 5 bytes", cut(5), Damaged},
        {"cut to 40 bytes", cut(40), Damaged},
        {"cut inside the generation", cut(87), Damaged},
        {"cut inside the original's checksum", cut(91), Damaged},
        {"cut after the original's part", cut(93), OriginalOnly},
        {"cut to 219 bytes", cut(219), OriginalOnly},
        {"with more after it", longer, OriginalOnly},
        {"a flipped magic byte", flipped(good, 0), Damaged},
        {"a flipped size byte", flipped(good, 17), Damaged},
        {"a flipped byte of the original", flipped(good, 24 + 1), Damaged},
        {"a flipped generation byte", flipped(good, 86), Damaged},
        {"a flipped byte of the original's checksum", flipped(good, 90), Damaged},
        {"a flipped byte of a written span", flipped(good, 150), OriginalOnly},
        {"a flipped byte of the whole's checksum", flipped(good, 219), OriginalOnly},
        {"a version this launcher does not know", futureVersion, Damaged},
        {"a client size too small", Bytes(EncodeOriginalRecord(tooSmall)), Damaged},
        {"a version 1 record cut short", version1CutShort, Damaged},
        {"a version 2 record with a flipped written byte", flipped(Version2(Sample()), 150), Damaged},
        {"a version 3 record with a flipped written byte", flipped(Version3(Sample()), 150), OriginalWithoutGeneration},
        {"a version 3 record with a flipped generation byte", flipped(Version3(Sample()), 90), OriginalWithoutGeneration},
        {"a copy of the client", program, NotARecord},
        {"a short text", {'h', 'i', '\n'}, NotARecord},
    };
    for (const auto& c : cases) {
        // Adds the row's description to each failure inside the switch, which would otherwise not
        // tell which row it came from.
        SCOPED_TRACE(c.what);
        const RecordFileContents decoded = Decoded(c.bytes);
        switch (c.outcome) {
            case Damaged: EXPECT_EQ(decoded.kind, Kind::Damaged); break;
            case NotARecord: EXPECT_EQ(decoded.kind, Kind::NotARecord); break;
            case OriginalOnly:
            case OriginalWithoutGeneration:
                // The record's fields mean something only for this kind, so a wrong kind ends the
                // test before they are read.
                ASSERT_EQ(decoded.kind, Kind::Record);
                EXPECT_TRUE(decoded.record.writtenUnknown) << "nothing of the damaged list is trusted";
                EXPECT_TRUE(decoded.record.listDamaged);
                EXPECT_EQ(decoded.record.original, Sample().original);
                EXPECT_EQ(decoded.record.clientSize, Sample().clientSize);
                // An unknown generation is read as 0, the same value a version 2 record gets.
                EXPECT_EQ(decoded.record.generation, c.outcome == OriginalOnly ? Sample().generation : 0u);
                break;
        }
    }
}

// A client matches a record if its size is the same and its span is the original or one of the
// listed ones. Another size or a changed byte outside the address sites makes it a different
// client.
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

    // A record whose list is unknown (version 1 kept none): any twelve site bytes are the launcher's.
    const OriginalRecord old = Decoded(Version1(record)).record;
    // The same address was refused above, where the list was known and did not contain it.
    EXPECT_TRUE(RecordDescribes(old, size, Patched(record.original, {10, 0, 0, 2})));
    EXPECT_FALSE(RecordDescribes(old, size, otherOutsideTheSites));

    // A record whose list is damaged cannot tell whose site bytes the client holds: it describes the
    // client holding its original only, and is unsure of one holding other site bytes.
    std::vector<uint8_t> bytes = Bytes(EncodeOriginalRecord(record));
    // Offset 150 lies in the first written span, so the checksum over the whole fails while the
    // original's part stays intact.
    bytes[150] ^= 0x40;
    const OriginalRecord damagedList = Decoded(bytes).record;
    ASSERT_TRUE(damagedList.listDamaged);
    EXPECT_TRUE(RecordDescribes(damagedList, size, record.original));
    EXPECT_FALSE(RecordUnsure(damagedList, size, record.original));
    // Both spans get the same answer, although the launcher did write the first: with the list
    // lost, nothing tells them apart.
    for (const PatchSpanBytes& span : {record.written[0], Patched(record.original, {10, 0, 0, 2})}) {
        EXPECT_FALSE(RecordDescribes(damagedList, size, span));
        EXPECT_TRUE(RecordUnsure(damagedList, size, span));
    }
    // Being unsure is kept for spans that differ from the original only at the address sites. A
    // difference elsewhere is a plain no.
    EXPECT_FALSE(RecordUnsure(damagedList, size, otherOutsideTheSites)) << "another client altogether";
    EXPECT_FALSE(RecordUnsure(old, size, record.written[0])) << "version 1 is no damaged list";
}

// RecordBeforeWriting takes the record, the span the client holds now and the span about to be
// written. Both must be known before the write, so that the client is recognised whether or not
// the write goes through.
TEST(OriginalRecord, ListsTheSpanTheClientHoldsAndTheOneAboutToBeWritten) {
    const PatchSpanBytes original = Span(0x10);
    const PatchSpanBytes first = Patched(original, {10, 0, 0, 1});
    const PatchSpanBytes second = Patched(original, {10, 0, 0, 2});
    const PatchSpanBytes third = Patched(original, {10, 0, 0, 3});

    // The client still holds its original, which the record keeps in its own field, so only the
    // new span is listed.
    const OriginalRecord made = RecordBeforeWriting(NewOriginalRecord(300000, original), original, first);
    EXPECT_EQ(made.original, original);
    EXPECT_EQ(made.written, std::vector<PatchSpanBytes>{first});

    const OriginalRecord again = RecordBeforeWriting(made, first, first);
    EXPECT_EQ(again, made) << "nothing new to keep: the record is not written again";

    const OriginalRecord next = RecordBeforeWriting(made, first, second);
    EXPECT_EQ(next.written, (std::vector<PatchSpanBytes>{first, second}));
    // The list has two places: {first, second} becomes {second, third}, and first drops out.
    EXPECT_EQ(RecordBeforeWriting(next, second, third).written, (std::vector<PatchSpanBytes>{second, third}))
        << "what the client held before the last write is no longer needed";
    // The list stays {first, second} even though first is no longer held. It is rebuilt only when
    // one of the two spans is missing from it.
    EXPECT_EQ(RecordBeforeWriting(next, second, original), next) << "both listed already: the original always is";
    EXPECT_EQ(RecordBeforeWriting(next, third, original).written, std::vector<PatchSpanBytes>{third})
        << "the original needs no listing";

    const OriginalRecord old = Decoded(Version1(NewOriginalRecord(300000, original))).record;
    // The held span and the new one are the same here, so the rebuilt list has one entry, not two.
    const OriginalRecord rewritten = RecordBeforeWriting(old, first, first);
    EXPECT_FALSE(rewritten.writtenUnknown) << "a record whose list is unknown gets one";
    EXPECT_EQ(rewritten.written, std::vector<PatchSpanBytes>{first});
}

TEST(OriginalRecord, FallbackNameIsPinnedForAKnownPath) {
    // Pinned: players' records in the local application data are found by this name.
    EXPECT_EQ(FallbackRecordName("C:\\Games\\Vorthane\\client.exe"), "client.exe-967c57bfdb1c5983.original");
    // Only the hash ignores case. The readable part in front keeps the spelling it was given, and
    // both names still mean the same file on Windows.
    EXPECT_EQ(FallbackRecordName("c:\\GAMES\\vorthane\\Client.EXE"), "Client.EXE-967c57bfdb1c5983.original")
        << "Windows ignores the ASCII letters' case";
    // Two clients with the same file name in different folders need separate records, so the hash
    // has to depend on the folder too.
    EXPECT_NE(FallbackRecordName("C:\\Games\\Other\\client.exe"), FallbackRecordName("C:\\Games\\Vorthane\\client.exe"));
}

}  // namespace
