#include "RecordChoice.h"

#include <algorithm>

namespace {

using Kind = RecordFileContents::Kind;

// Whether copy `a` is to be gone by before copy `b`, both describing the client.
bool Before(const OriginalRecord& a, const OriginalRecord& b) {
    if (a.generation != b.generation) return a.generation > b.generation;
    return !a.writtenUnknown && b.writtenUnknown;
}

}  // namespace

RecordChoice ChooseRecord(const std::vector<RecordFileContents>& copies, uint64_t size, const PatchSpanBytes& span) {
    std::optional<size_t> chosen;
    std::optional<size_t> damaged;
    bool anyRecord = false;
    const auto describes = [&](const RecordFileContents& copy) {
        return copy.kind == Kind::Record && RecordDescribes(copy.record, size, span);
    };
    // A record whose damaged list is all that keeps it from describing the client may have been the
    // one: as a damaged copy, it keeps the launcher from taking the client for its own original.
    const auto unsure = [&](const RecordFileContents& copy) {
        return copy.kind == Kind::Record && RecordUnsure(copy.record, size, span);
    };
    for (size_t i = 0; i < copies.size(); ++i) {
        const RecordFileContents& copy = copies[i];
        if ((copy.kind == Kind::Damaged || copy.kind == Kind::Folder || unsure(copy)) && !damaged) damaged = i;
        anyRecord = anyRecord || copy.kind == Kind::Record;
        if (describes(copy) && (!chosen || Before(copy.record, copies[*chosen].record))) chosen = i;
    }
    if (!chosen) {
        if (damaged) return {RecordChoice::Verdict::Damaged, *damaged};
        return {anyRecord ? RecordChoice::Verdict::OfAnotherClient : RecordChoice::Verdict::None, 0};
    }
    const OriginalRecord& record = copies[*chosen].record;
    for (size_t i = 0; i < copies.size(); ++i) {
        if (i != *chosen && describes(copies[i]) && copies[i].record.original != record.original) {
            return {RecordChoice::Verdict::Disagree, *chosen, i};
        }
    }
    // Every record is written before the client is: the newest describes the client whatever the
    // launcher left it holding, so one that would be gone by first and does not (newer, or as new
    // and knowing what the launcher wrote) was outrun by someone else's write. A generation that is
    // not known (0) tells nothing.
    for (const RecordFileContents& copy : copies) {
        if (record.generation > 0 && copy.kind == Kind::Record && !describes(copy) && !unsure(copy) &&
            Before(copy.record, record)) {
            return {RecordChoice::Verdict::OfAnotherClient, 0};
        }
    }
    return {RecordChoice::Verdict::Trusted, *chosen};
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

CopyWrite PlanCopyWrite(const RecordFileContents& copy, const OriginalRecord& record) {
    switch (copy.kind) {
        case Kind::Nothing: return CopyWrite::IfItCan;
        case Kind::Record: return copy.record == record ? CopyWrite::Holds : CopyWrite::Required;
        case Kind::Damaged: return CopyWrite::Required;
        case Kind::NotARecord:
        case Kind::Folder: break;
    }
    return CopyWrite::Never;
}

std::optional<size_t> CopyThatStopsTheLaunch(const std::vector<CopyWrite>& plan, const std::vector<bool>& written) {
    bool kept = false;
    for (size_t i = 0; i < plan.size(); ++i) {
        if (plan[i] == CopyWrite::Required && !written[i]) return i;
        kept = kept || plan[i] == CopyWrite::Holds || written[i];
    }
    if (kept) return std::nullopt;
    // The first that could not take it: beside the client, where the player can act on it.
    for (size_t i = 0; i < plan.size(); ++i) {
        if (plan[i] == CopyWrite::Never || plan[i] == CopyWrite::IfItCan) return i;
    }
    return 0;
}

OriginalRecord RecordBeforePatch(const RecordChoice& choice, const std::vector<RecordFileContents>& copies,
                                 uint64_t size, const PatchSpanBytes& span, const PatchSpanBytes& next) {
    const bool trusted = choice.verdict == RecordChoice::Verdict::Trusted;
    const OriginalRecord base = trusted ? copies[choice.copy].record : NewOriginalRecord(size, span);
    OriginalRecord record = RecordBeforeWriting(base, span, next);
    if (!trusted || record != base) record.generation = NextGeneration(copies);
    return record;
}

bool Refuses(const RecordChoice& choice) {
    return choice.verdict == RecordChoice::Verdict::Damaged || choice.verdict == RecordChoice::Verdict::Disagree;
}
