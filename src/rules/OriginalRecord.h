#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ClientPatchSites.h"

// What the launcher keeps of a client before it first writes into it: the client's size and the
// span that holds the twelve sites, as they were. Kept in a small file of its own, the record:
//
//   offset  size  value
//        0     8  "QMORIGIN", the magic
//        8     2  version, 1 (unsigned, least significant byte first, as every number here)
//       10     2  the span's length, 61
//       12     4  the span's offset in the client, 205316
//       16     8  the client's size in bytes
//       24    61  the span's bytes as they were
//
// 85 bytes in all, nothing before or after. A file of any other length or content is no record.
struct OriginalRecord {
    uint64_t clientSize = 0;
    PatchSpanBytes span{};

    bool operator==(const OriginalRecord&) const = default;
};

inline constexpr size_t kOriginalRecordSize = 85;
using OriginalRecordBytes = std::array<uint8_t, kOriginalRecordSize>;

OriginalRecordBytes EncodeOriginalRecord(const OriginalRecord& record);

// The record the bytes hold; nothing when they are not exactly a record of this version.
std::optional<OriginalRecord> DecodeOriginalRecord(const uint8_t* bytes, size_t length);

// True when a client of `size` whose span now holds `span` is the client the record was made
// from, with at most its twelve sites written since: the same size and the same 49 other bytes.
bool RecordDescribes(const OriginalRecord& record, uint64_t size, const PatchSpanBytes& span);

// The record beside the client: the client's path with ".original" added ("client.exe.original").
std::string OriginalRecordPath(std::string_view clientPath);

// The record's name in the launcher's folder of the user's local application data, where the
// client's folder cannot take a new file: the client's file name, then 16 hexadecimal digits that
// identify its full path (FNV-1a, 64 bits, of the path with ASCII letters in lower case, since
// Windows ignores their case), then ".original": "client.exe-0123456789abcdef.original".
std::string FallbackRecordName(std::string_view fullClientPath);
