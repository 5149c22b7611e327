#include "OriginalRecord.h"

#include <algorithm>
#include <cstring>

#include "AsciiCase.h"
#include "Checksum.h"
#include "ClientPath.h"
#include "TextCut.h"

namespace {

constexpr char kMagic[8] = {'Q', 'M', 'O', 'R', 'I', 'G', 'I', 'N'};
constexpr size_t kOriginalAt = 24;
constexpr size_t kVersion1Size = kOriginalAt + kPatchSpanLength;
constexpr size_t kMaxWritten = 2;
// Version 2: the count, the written spans and one checksum follow the original.
constexpr size_t kVersion2WrittenAt = kVersion1Size + 1;
constexpr size_t kVersion2ChecksumAt = kVersion2WrittenAt + kMaxWritten * kPatchSpanLength;
constexpr size_t kVersion2Size = kVersion2ChecksumAt + 4;
// Version 3: the original's part has a checksum of its own, so a damaged list leaves it readable;
// the generation follows that checksum, under the whole's alone.
constexpr size_t kVersion3OriginalChecksumAt = kVersion1Size;
constexpr size_t kVersion3GenerationAt = kVersion3OriginalChecksumAt + 4;
// Version 4: the generation belongs to the original's part, under its checksum, so that it is known
// whenever the original is.
constexpr size_t kGenerationAt = kVersion1Size;
constexpr size_t kOriginalChecksumAt = kGenerationAt + 4;
constexpr size_t kWrittenCountAt = kOriginalChecksumAt + 4;
constexpr size_t kWrittenAt = kWrittenCountAt + 1;
constexpr size_t kChecksumAt = kWrittenAt + kMaxWritten * kPatchSpanLength;
static_assert(kChecksumAt + 4 == kOriginalRecordSize);
static_assert(kVersion3GenerationAt + 4 == kWrittenCountAt, "versions 3 and 4 share the list's place");

void PutNumber(uint8_t* at, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t NumberAt(const uint8_t* at, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(at[i]) << (8 * i);
    return value;
}

PatchSpanBytes SpanAt(const uint8_t* at) {
    PatchSpanBytes span;
    std::copy_n(at, span.size(), span.begin());
    return span;
}

bool ChecksumHolds(const uint8_t* bytes, size_t checksumAt) {
    return NumberAt(&bytes[checksumAt], 4) == Crc32(bytes, checksumAt);
}

bool IsSite(size_t spanIndex) {
    return std::any_of(ClientPatchSites.begin(), ClientPatchSites.end(),
                       [&](const ClientPatchSite& site) { return site.Offset - kPatchSpanOffset == spanIndex; });
}

bool SameOutsideTheSites(const PatchSpanBytes& a, const PatchSpanBytes& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (!IsSite(i) && a[i] != b[i]) return false;
    }
    return true;
}

bool Listed(const OriginalRecord& record, const PatchSpanBytes& span) {
    return span == record.original ||
           std::find(record.written.begin(), record.written.end(), span) != record.written.end();
}

// The fields every version shares; false when they are not the ones this launcher writes.
bool ReadHead(const uint8_t* bytes, OriginalRecord& record) {
    if (NumberAt(&bytes[10], 2) != kPatchSpanLength || NumberAt(&bytes[12], 4) != kPatchSpanOffset) return false;
    record.clientSize = NumberAt(&bytes[16], 8);
    record.original = SpanAt(&bytes[kOriginalAt]);
    return record.clientSize >= kMinClientSize;  // no client that small is ever written
}

// The written spans at `at`, after their count; false when the count is not one this launcher writes.
bool ReadWritten(const uint8_t* count, OriginalRecord& record) {
    if (*count > kMaxWritten) return false;
    for (size_t i = 0; i < *count; ++i) record.written.push_back(SpanAt(count + 1 + i * kPatchSpanLength));
    return true;
}

bool ReadVersion2(const uint8_t* bytes, OriginalRecord& record) {
    return ChecksumHolds(bytes, kVersion2ChecksumAt) && ReadHead(bytes, record) &&
           ReadWritten(&bytes[kVersion1Size], record);
}

// The original's part alone decides whether a record of version 3 or 4 can be read; a list that is
// cut short or fails its checksum is only unknown. Version 3 keeps its generation outside that part:
// with the list, it is unknown too.
bool ReadVersion3Or4(uint64_t version, const uint8_t* bytes, size_t length, OriginalRecord& record) {
    const size_t originalChecksumAt = version == 3 ? kVersion3OriginalChecksumAt : kOriginalChecksumAt;
    const size_t generationAt = version == 3 ? kVersion3GenerationAt : kGenerationAt;
    if (length < originalChecksumAt + 4 || !ChecksumHolds(bytes, originalChecksumAt) || !ReadHead(bytes, record)) {
        return false;
    }
    const bool whole = length == kOriginalRecordSize && ChecksumHolds(bytes, kChecksumAt) &&
                       ReadWritten(&bytes[kWrittenCountAt], record);
    if (whole || version == 4) record.generation = static_cast<uint32_t>(NumberAt(&bytes[generationAt], 4));
    if (!whole) {
        record.written.clear();
        record.writtenUnknown = true;
        record.listDamaged = true;
    }
    return true;
}

}  // namespace

OriginalRecordBytes EncodeOriginalRecord(const OriginalRecord& record) {
    OriginalRecordBytes bytes{};
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    PutNumber(&bytes[8], 4, 2);
    PutNumber(&bytes[10], kPatchSpanLength, 2);
    PutNumber(&bytes[12], kPatchSpanOffset, 4);
    PutNumber(&bytes[16], record.clientSize, 8);
    std::copy(record.original.begin(), record.original.end(), bytes.begin() + kOriginalAt);
    PutNumber(&bytes[kGenerationAt], record.generation, 4);
    PutNumber(&bytes[kOriginalChecksumAt], Crc32(bytes.data(), kOriginalChecksumAt), 4);
    const size_t count = std::min(record.written.size(), kMaxWritten);
    bytes[kWrittenCountAt] = static_cast<uint8_t>(count);
    for (size_t i = 0; i < count; ++i) {
        std::copy(record.written[i].begin(), record.written[i].end(), bytes.begin() + kWrittenAt + i * kPatchSpanLength);
    }
    PutNumber(&bytes[kChecksumAt], Crc32(bytes.data(), kChecksumAt), 4);
    return bytes;
}

RecordFileContents DecodeOriginalRecord(const uint8_t* bytes, size_t length) {
    using Kind = RecordFileContents::Kind;
    RecordFileContents contents;
    // A file that begins as a record does, or has a record's length, is one, whole or not; an empty
    // one was cut to nothing. Any other file (the player's copy of the client, say) is not.
    const bool recordLength = length == kVersion1Size || length == kVersion2Size || length == kOriginalRecordSize;
    if (!recordLength && std::memcmp(bytes, kMagic, std::min(length, sizeof kMagic)) != 0) return contents;
    contents.kind = Kind::Damaged;
    if (length < kVersion1Size || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return contents;
    OriginalRecord& record = contents.record;
    const uint64_t version = NumberAt(&bytes[8], 2);
    if (version == 1 && length == kVersion1Size && ReadHead(bytes, record)) {
        record.writtenUnknown = true;
        contents.kind = Kind::Record;
    } else if ((version == 2 && length == kVersion2Size && ReadVersion2(bytes, record)) ||
               ((version == 3 || version == 4) && ReadVersion3Or4(version, bytes, length, record))) {
        contents.kind = Kind::Record;
    }
    if (contents.kind == Kind::Damaged) record = {};
    return contents;
}

bool RecordDescribes(const OriginalRecord& record, uint64_t size, const PatchSpanBytes& span) {
    if (size != record.clientSize) return false;
    if (record.listDamaged) return span == record.original;
    if (record.writtenUnknown) return SameOutsideTheSites(record.original, span);
    return Listed(record, span);
}

bool RecordUnsure(const OriginalRecord& record, uint64_t size, const PatchSpanBytes& span) {
    return record.listDamaged && size == record.clientSize && span != record.original &&
           SameOutsideTheSites(record.original, span);
}

OriginalRecord NewOriginalRecord(uint64_t size, const PatchSpanBytes& span) {
    OriginalRecord record;
    record.clientSize = size;
    record.original = span;
    return record;
}

OriginalRecord RecordBeforeWriting(OriginalRecord record, const PatchSpanBytes& current, const PatchSpanBytes& next) {
    if (!record.writtenUnknown && Listed(record, current) && Listed(record, next)) return record;
    std::vector<PatchSpanBytes> written;
    for (const PatchSpanBytes& span : {current, next}) {
        if (span != record.original && std::find(written.begin(), written.end(), span) == written.end()) {
            written.push_back(span);
        }
    }
    record.written = std::move(written);
    record.writtenUnknown = false;
    record.listDamaged = false;
    return record;
}

std::string OriginalRecordPath(std::string_view clientPath) { return std::string(clientPath) + ".original"; }

std::string FallbackRecordName(std::string_view clientPath) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : clientPath) {
        hash = (hash ^ static_cast<uint8_t>(AsciiLower(c))) * 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string tail = "-0123456789abcdef.original";
    for (size_t i = 16; i > 0; --i, hash >>= 4) tail[i] = kDigits[hash & 0xF];

    // Cut at a whole character, so that the name stays within the 255 characters a file name may have.
    const std::string_view name = clientPath.substr(DirectoryPart(clientPath).size());
    return std::string(CutToUtf16Length(name, 255 - tail.size())) + tail;
}
