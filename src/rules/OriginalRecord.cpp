#include "OriginalRecord.h"

#include <algorithm>
#include <cstring>

#include "AsciiCase.h"
#include "ClientPath.h"

namespace {

constexpr char kMagic[8] = {'Q', 'M', 'O', 'R', 'I', 'G', 'I', 'N'};
constexpr uint16_t kVersion = 1;
constexpr size_t kSpanAt = 24;

void Put(uint8_t* at, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint64_t Get(const uint8_t* at, size_t bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(at[i]) << (8 * i);
    return value;
}

bool IsSite(size_t spanIndex) {
    return std::any_of(ClientPatchSites.begin(), ClientPatchSites.end(),
                       [&](const ClientPatchSite& site) { return site.Offset - kPatchSpanOffset == spanIndex; });
}

}  // namespace

OriginalRecordBytes EncodeOriginalRecord(const OriginalRecord& record) {
    OriginalRecordBytes bytes{};
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    Put(&bytes[8], kVersion, 2);
    Put(&bytes[10], kPatchSpanLength, 2);
    Put(&bytes[12], kPatchSpanOffset, 4);
    Put(&bytes[16], record.clientSize, 8);
    std::copy(record.span.begin(), record.span.end(), bytes.begin() + kSpanAt);
    return bytes;
}

std::optional<OriginalRecord> DecodeOriginalRecord(const uint8_t* bytes, size_t length) {
    if (length != kOriginalRecordSize || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return std::nullopt;
    if (Get(&bytes[8], 2) != kVersion || Get(&bytes[10], 2) != kPatchSpanLength ||
        Get(&bytes[12], 4) != kPatchSpanOffset) {
        return std::nullopt;
    }
    OriginalRecord record;
    record.clientSize = Get(&bytes[16], 8);
    if (record.clientSize < kMinClientSize) return std::nullopt;  // no client that small is ever patched
    std::copy(bytes + kSpanAt, bytes + kSpanAt + kPatchSpanLength, record.span.begin());
    return record;
}

bool RecordDescribes(const OriginalRecord& record, uint64_t size, const PatchSpanBytes& span) {
    if (size != record.clientSize) return false;
    for (size_t i = 0; i < span.size(); ++i) {
        if (!IsSite(i) && span[i] != record.span[i]) return false;
    }
    return true;
}

std::string OriginalRecordPath(std::string_view clientPath) { return std::string(clientPath) + ".original"; }

std::string FallbackRecordName(std::string_view fullClientPath) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : fullClientPath) {
        hash = (hash ^ static_cast<uint8_t>(AsciiLower(c))) * 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) digits[static_cast<size_t>(i)] = kDigits[hash & 0xF];
    const std::string_view name = fullClientPath.substr(DirectoryPart(fullClientPath).size());
    return std::string(name) + "-" + digits + ".original";
}
