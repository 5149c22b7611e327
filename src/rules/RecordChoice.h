#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "OriginalRecord.h"

// Which of the copies of a client's record the launcher goes by. Each copy is what its place
// holds; a place with nothing in it counts as NotARecord, as another file does.
struct RecordChoice {
    enum class Verdict {
        Trusted,          // `copy` describes the client: its original is the one to give back
        Damaged,          // no copy that describes the client can be read, and `copy` is damaged: it may
                          // have been the one, so nothing may be taken for the original
        OfAnotherClient,  // the copies describe a client since changed by someone else, such as an update
        None,             // no copy at all
    };
    Verdict verdict = Verdict::None;
    size_t copy = 0;
};

// Of the copies that describe a client of `size` whose span holds `span`, the one that knows what
// the launcher wrote, then the newest (the highest generation), then the first.
RecordChoice ChooseRecord(const std::vector<RecordFileContents>& copies, uint64_t size, const PatchSpanBytes& span);

// The generation of the next record written: above every copy's.
uint32_t NextGeneration(const std::vector<RecordFileContents>& copies);

// True when the copy holds exactly `record`, so that it need not be written again.
bool CopyHolds(const RecordFileContents& copy, const OriginalRecord& record);
