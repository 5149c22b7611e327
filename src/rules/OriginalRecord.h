#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ClientPatchSites.h"

// What the launcher keeps of a client before it first writes into it: the client's size and the
// span that holds the twelve sites, as they were, and the spans the launcher has written into it
// since (or was about to write). Kept in a small file of its own, the record, of which the
// launcher keeps two copies. Version 4:
//
//   offset  size  value
//        0     8  "QMORIGIN", the magic
//        8     2  version, 4 (unsigned, least significant byte first, as every number here)
//       10     2  the span's length, 61
//       12     4  the span's offset in the client, 205316
//       16     8  the client's size in bytes
//       24    61  the span's bytes before the launcher first wrote the client: the original
//       85     4  the generation: how many times the record was written; of two copies, the
//                 higher is the newer
//       89     4  CRC-32 (as zip's) of bytes 0 to 88: the original's part with its generation,
//                 checked on its own
//       93     1  how many written spans follow, 0 to 2
//       94    61  written span 1: the one the client held when the launcher last wrote it
//      155    61  written span 2: the one the launcher then wrote (or was about to write)
//      216     4  CRC-32 of bytes 0 to 215
//
// 220 bytes in all; an unused written span is zeros. Version 3, which launchers wrote before, is
// the same but for bytes 85 to 92: the original's checksum (of bytes 0 to 84) comes first, then
// the generation, which only the whole's checksum covers. Version 2 is 212 bytes: the first 85 as
// above, then the count, the two written spans and a CRC-32 of the 208 bytes before it. Version 1
// is the first 85 bytes alone (no written spans, no checksum).
struct OriginalRecord {
    uint64_t clientSize = 0;
    PatchSpanBytes original{};
    // Spans the launcher wrote or was about to write, none equal to the original, at most two.
    std::vector<PatchSpanBytes> written;
    // From 1 for each record written; 0 where it is not known (versions 1 and 2 kept none, and a
    // version 3 record whose list is damaged has none that can be trusted).
    uint32_t generation = 0;
    // No list of what the launcher wrote can be read: a version 1 record kept none, and any twelve
    // site bytes over the original's other 49 count as the launcher's; the list of a record of
    // version 3 or 4 may be damaged while its original is whole (listDamaged).
    bool writtenUnknown = false;
    // The list was there but is damaged: nothing tells the launcher's writes into the sites from
    // another program's, such as an update's, so the record describes the client only while the
    // client holds its original.
    bool listDamaged = false;

    bool operator==(const OriginalRecord&) const = default;
};

inline constexpr size_t kOriginalRecordSize = 220;
using OriginalRecordBytes = std::array<uint8_t, kOriginalRecordSize>;

// Always version 4.
OriginalRecordBytes EncodeOriginalRecord(const OriginalRecord& record);

// What a file in a record's place holds.
struct RecordFileContents {
    enum class Kind {
        Nothing,     // no file at all (the decoder never says so; the reader of a place does)
        Folder,      // a folder (the reader says so): it cannot be told from a record the launcher lost
        NotARecord,  // neither begins with the magic nor has a record's length: another file, such as the
                     // player's copy of the client
        Damaged,     // empty, or begins with the magic or has a record's length, but no original can be read
                     // from it: cut short, failing its checksum, of a version this launcher does not know
        Record,      // its original can be read (and, unless writtenUnknown, what the launcher wrote)
    };
    Kind kind = Kind::NotARecord;
    OriginalRecord record;  // when kind is Record
};
RecordFileContents DecodeOriginalRecord(const uint8_t* bytes, size_t length);

// True when a client of `size` whose span now holds `span` is the client the record was made
// from, as the launcher left it: the same size, and the span its original or one the launcher
// wrote. Anything else was changed by someone else since, such as an update of the game.
bool RecordDescribes(const OriginalRecord& record, uint64_t size, const PatchSpanBytes& span);

// True when the record's damaged list is all that keeps it from describing the client: the same
// size, the same bytes outside the sites, other site bytes. Whose they are cannot be told.
bool RecordUnsure(const OriginalRecord& record, uint64_t size, const PatchSpanBytes& span);

// The record of a client met for the first time (or changed by someone else): its present span
// is its original.
OriginalRecord NewOriginalRecord(uint64_t size, const PatchSpanBytes& span);

// The record to keep before the launcher writes `next` over the client's `current` span, which
// the record describes: it lists both, so that whichever the client holds if the write fails
// halfway, the record describes it. Unchanged when it already does.
OriginalRecord RecordBeforeWriting(OriginalRecord record, const PatchSpanBytes& current, const PatchSpanBytes& next);

// The record beside the client: the client's path with ".original" added ("client.exe.original").
std::string OriginalRecordPath(std::string_view clientPath);

// The record's name in the launcher's folder of the user's local application data, from the
// client's canonical full path (one spelling for each file): the client's file name, cut so that
// the whole name stays within 255 UTF-16 characters, then 16 hexadecimal digits that identify the
// path (FNV-1a, 64 bits, of the path with ASCII letters in lower case), then ".original":
// "client.exe-0123456789abcdef.original". Launchers before named it so from the client's full path
// as saved, whatever its spelling.
std::string FallbackRecordName(std::string_view clientPath);
