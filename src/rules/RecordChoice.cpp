#include "RecordChoice.h"

#include <algorithm>
#include <optional>

namespace {

using Kind = RecordFileContents::Kind;

// Whether copy `a` is to be gone by before copy `b`, both describing the client.
bool Before(const OriginalRecord& a, const OriginalRecord& b) {
    if (a.writtenUnknown != b.writtenUnknown) return !a.writtenUnknown;
    return a.generation > b.generation;
}

}  // namespace

RecordChoice ChooseRecord(const std::vector<RecordFileContents>& copies, uint64_t size, const PatchSpanBytes& span) {
    std::optional<size_t> trusted;
    std::optional<size_t> damaged;
    bool anyRecord = false;
    for (size_t i = 0; i < copies.size(); ++i) {
        const RecordFileContents& copy = copies[i];
        if (copy.kind == Kind::Damaged && !damaged) damaged = i;
        if (copy.kind != Kind::Record) continue;
        anyRecord = true;
        if (!RecordDescribes(copy.record, size, span)) continue;
        if (!trusted || Before(copy.record, copies[*trusted].record)) trusted = i;
    }
    if (trusted) return {RecordChoice::Verdict::Trusted, *trusted};
    if (damaged) return {RecordChoice::Verdict::Damaged, *damaged};
    return {anyRecord ? RecordChoice::Verdict::OfAnotherClient : RecordChoice::Verdict::None, 0};
}

uint32_t NextGeneration(const std::vector<RecordFileContents>& copies) {
    uint32_t highest = 0;
    for (const RecordFileContents& copy : copies) {
        if (copy.kind == Kind::Record) highest = std::max(highest, copy.record.generation);
    }
    return highest + 1;
}

bool CopyHolds(const RecordFileContents& copy, const OriginalRecord& record) {
    return copy.kind == Kind::Record && copy.record == record;
}
