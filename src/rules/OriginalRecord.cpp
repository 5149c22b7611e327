#include "OriginalRecord.h"

#include <algorithm>
#include <cstring>

#include "AsciiCase.h"
#include "Checksum.h"
#include "ClientPath.h"

namespace {

constexpr char kMagic[8] = {'Q', 'M', 'O', 'R', 'I', 'G', 'I', 'N'};
constexpr size_t kOriginalAt = 24;
constexpr size_t kVersion1Size = kOriginalAt + kPatchSpanLength;
constexpr size_t kWrittenCountAt = kVersion1Size;
constexpr size_t kWrittenAt = kWrittenCountAt + 1;
constexpr size_t kMaxWritten = 2;
constexpr size_t kChecksumAt = kWrittenAt + kMaxWritten * kPatchSpanLength;
static_assert(kChecksumAt + 4 == kOriginalRecordSize);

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

// The fields both versions share; false when they are not the ones this launcher writes.
bool ReadHead(const uint8_t* bytes, OriginalRecord& record) {
    if (NumberAt(&bytes[10], 2) != kPatchSpanLength || NumberAt(&bytes[12], 4) != kPatchSpanOffset) return false;
    record.clientSize = NumberAt(&bytes[16], 8);
    record.original = SpanAt(&bytes[kOriginalAt]);
    return record.clientSize >= kMinClientSize;  // no client that small is ever written
}

bool ReadVersion2(const uint8_t* bytes, OriginalRecord& record) {
    if (NumberAt(&bytes[kChecksumAt], 4) != Crc32(bytes, kChecksumAt) || !ReadHead(bytes, record)) return false;
    const size_t count = bytes[kWrittenCountAt];
    if (count > kMaxWritten) return false;
    for (size_t i = 0; i < count; ++i) record.written.push_back(SpanAt(&bytes[kWrittenAt + i * kPatchSpanLength]));
    return true;
}

// How many UTF-16 characters the UTF-8 sequence that begins with `lead` takes.
size_t Utf16Length(uint8_t lead) { return lead >= 0xF0 ? 2 : 1; }

}  // namespace

OriginalRecordBytes EncodeOriginalRecord(const OriginalRecord& record) {
    OriginalRecordBytes bytes{};
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    PutNumber(&bytes[8], 2, 2);
    PutNumber(&bytes[10], kPatchSpanLength, 2);
    PutNumber(&bytes[12], kPatchSpanOffset, 4);
    PutNumber(&bytes[16], record.clientSize, 8);
    std::copy(record.original.begin(), record.original.end(), bytes.begin() + kOriginalAt);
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
    const bool recordLength = length == kVersion1Size || length == kOriginalRecordSize;
    if (!recordLength && std::memcmp(bytes, kMagic, std::min(length, sizeof kMagic)) != 0) return contents;
    contents.kind = Kind::Damaged;
    if (length < kVersion1Size || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return contents;
    const uint64_t version = NumberAt(&bytes[8], 2);
    if (version == 1 && length == kVersion1Size && ReadHead(bytes, contents.record)) {
        contents.record.fromVersion1 = true;
        contents.kind = Kind::Record;
    } else if (version == 2 && length == kOriginalRecordSize && ReadVersion2(bytes, contents.record)) {
        contents.kind = Kind::Record;
    }
    if (contents.kind == Kind::Damaged) contents.record = {};
    return contents;
}

bool RecordDescribes(const OriginalRecord& record, uint64_t size, const PatchSpanBytes& span) {
    if (size != record.clientSize) return false;
    if (record.fromVersion1) return SameOutsideTheSites(record.original, span);
    return span == record.original || std::find(record.written.begin(), record.written.end(), span) != record.written.end();
}

OriginalRecord NewOriginalRecord(uint64_t size, const PatchSpanBytes& span) {
    OriginalRecord record;
    record.clientSize = size;
    record.original = span;
    return record;
}

OriginalRecord RecordBeforeWriting(OriginalRecord record, const PatchSpanBytes& current, const PatchSpanBytes& next) {
    const auto listed = [&](const PatchSpanBytes& span) {
        return span == record.original || std::find(record.written.begin(), record.written.end(), span) !=
                                              record.written.end();
    };
    if (!record.fromVersion1 && listed(current) && listed(next)) return record;
    std::vector<PatchSpanBytes> written;
    for (const PatchSpanBytes& span : {current, next}) {
        if (span != record.original && std::find(written.begin(), written.end(), span) == written.end()) {
            written.push_back(span);
        }
    }
    record.written = std::move(written);
    record.fromVersion1 = false;
    return record;
}

std::string OriginalRecordPath(std::string_view clientPath) { return std::string(clientPath) + ".original"; }

std::string FallbackRecordName(std::string_view canonicalClientPath) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : canonicalClientPath) {
        hash = (hash ^ static_cast<uint8_t>(AsciiLower(c))) * 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string tail = "-0123456789abcdef.original";
    for (size_t i = 16; i > 0; --i, hash >>= 4) tail[i] = kDigits[hash & 0xF];

    // Cut at a whole character, so that the name stays within the 255 characters a file name may have.
    const std::string_view name = canonicalClientPath.substr(DirectoryPart(canonicalClientPath).size());
    const size_t room = 255 - tail.size();
    size_t length = 0;
    size_t cut = 0;
    while (cut < name.size()) {
        size_t next = cut + 1;
        while (next < name.size() && (static_cast<uint8_t>(name[next]) & 0xC0) == 0x80) ++next;
        length += Utf16Length(static_cast<uint8_t>(name[cut]));
        if (length > room) break;
        cut = next;
    }
    return std::string(name.substr(0, cut)) + tail;
}
