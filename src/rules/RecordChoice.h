#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "OriginalRecord.h"

// The decisions about the copies of a client's record, each taking what the copies' places hold
// (RecordFileContents, Nothing where a place is free) and returning what to do.

// Which of the copies the launcher goes by.
struct RecordChoice {
    enum class Verdict {
        Trusted,          // `copy` describes the client: its original is the one to give back
        Disagree,         // `copy` and `other` both describe the client but hold different originals: the
                          // launcher cannot tell which is right, so it refuses rather than pick one
        Damaged,          // no copy that describes the client can be read, and `copy` is damaged: it may
                          // have been the one, so nothing may be taken for the original
        OfAnotherClient,  // the client was changed by someone else (an update, say) since the launcher
                          // last wrote it: no copy describes it, or the newest copy does not
        None,             // no copy at all
    };
    Verdict verdict = Verdict::None;
    size_t copy = 0;
    size_t other = 0;
};

// Of the copies that describe a client of `size` whose span holds `span`: the newest (the highest
// generation), then the one that knows what the launcher wrote, then the first. A copy newer than
// each of them that does not describe the client says that someone else changed it since the
// launcher last wrote it; copies that describe it but disagree about its original are refused.
RecordChoice ChooseRecord(const std::vector<RecordFileContents>& copies, uint64_t size, const PatchSpanBytes& span);

// The generation of the next record written: above every copy's.
uint32_t NextGeneration(const std::vector<RecordFileContents>& copies);

// True when the copy holds exactly `record`, so that it need not be written again.
bool CopyHolds(const RecordFileContents& copy, const OriginalRecord& record);

// What to do with one copy's place before the launcher writes the client.
enum class CopyWrite {
    Holds,     // it holds the record already
    Required,  // it holds a record of the launcher's, whole or damaged: left behind, it would describe the
               // client wrongly once the client is written, so a launch that cannot write it refuses
    IfItCan,   // it holds nothing: one copy is enough while the other place holds the record
    Never,     // another file (the player's own copy of the client, say) or a folder: never written
};
CopyWrite PlanCopyWrite(const RecordFileContents& copy, const OriginalRecord& record);

// Once the writes a plan asks for were tried (`written`: whether each went through), the copy whose
// failure stops the launch before the client is written: the first required copy not written, or,
// where no copy holds the record, the first that could not take it (beside the client first, where
// the player can act on it). Nothing when the record is kept well enough to write the client.
std::optional<size_t> CopyThatStopsTheLaunch(const std::vector<CopyWrite>& plan, const std::vector<bool>& written);

// True when the choice refuses to go on: no original can be trusted.
bool Refuses(const RecordChoice& choice);

// The record every copy is to hold before the launcher writes `next` over the span `span` of a
// client of `size`, once `choice` (ChooseRecord) went by them and did not refuse: a trusted copy's
// record brought up to date (RecordBeforeWriting), or, without one, a record whose original is
// what the client holds now. A record that changes is newer than every copy.
OriginalRecord RecordBeforePatch(const RecordChoice& choice, const std::vector<RecordFileContents>& copies,
                                 uint64_t size, const PatchSpanBytes& span, const PatchSpanBytes& next);
