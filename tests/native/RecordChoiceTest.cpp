#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/RecordChoice.h"

namespace {

using Kind = RecordFileContents::Kind;
using Verdict = RecordChoice::Verdict;

constexpr uint64_t kSize = 300000;

PatchSpanBytes Original() {
    PatchSpanBytes span;
    for (size_t i = 0; i < span.size(); ++i) span[i] = static_cast<uint8_t>(0x30 + i);
    return span;
}

PatchSpanBytes With(const AddressBytes& address) {
    PatchSpanBytes span = Original();
    PatchSpan(span, address);
    return span;
}

// What a copy knows of the spans the launcher wrote: their list, nothing (version 1 kept none), or
// nothing since its list was damaged.
enum class List { Kept, NeverKept, Damaged };

RecordFileContents Copy(std::vector<PatchSpanBytes> written, uint32_t generation, List list = List::Kept,
                        const PatchSpanBytes& original = Original()) {
    RecordFileContents copy;
    copy.kind = Kind::Record;
    copy.record.clientSize = kSize;
    copy.record.original = original;
    copy.record.written = std::move(written);
    copy.record.generation = generation;
    copy.record.writtenUnknown = list != List::Kept;
    copy.record.listDamaged = list == List::Damaged;
    return copy;
}

RecordFileContents Of(Kind kind) {
    RecordFileContents copy;
    copy.kind = kind;
    return copy;
}

// A copy of another client, as an update of the game left it.
RecordFileContents OfAnUpdate() {
    RecordFileContents copy = Copy({}, 9);
    copy.record.original[1] ^= 0xFF;
    return copy;
}

// Which copy the launcher goes by, for a client holding 10.0.0.2 (what the last launch wrote).
TEST(RecordChoice, GoesByTheNewestCopyThatDescribesTheClient) {
    const PatchSpanBytes first = With({10, 0, 0, 1});
    const PatchSpanBytes second = With({10, 0, 0, 2});
    const RecordFileContents current = Copy({first, second}, 5);
    const RecordFileContents behind = Copy({first}, 4);  // written before the last launch changed the client
    // Made before an update of the game moved the client's own address: another original, whose
    // written spans the update's original shares outside the sites.
    PatchSpanBytes beforeUpdate = Original();
    PatchSpan(beforeUpdate, {172, 16, 0, 1});
    const RecordFileContents stale = Copy({second}, 3, List::Kept, beforeUpdate);
    const struct {
        const char* what;
        std::vector<RecordFileContents> copies;
        Verdict verdict;
        size_t copy;
        size_t other = 0;
    } cases[] = {
        {"one copy, beside the client", {current, Of(Kind::NotARecord)}, Verdict::Trusted, 0},
        {"one copy, in the local application data", {Of(Kind::NotARecord), current}, Verdict::Trusted, 1},
        {"two copies alike", {current, current}, Verdict::Trusted, 0},
        {"the other copy behind, so not describing the client", {behind, current}, Verdict::Trusted, 1},
        {"the newer of two that both describe it", {Copy({second}, 3), current}, Verdict::Trusted, 1},
        {"a copy whose list is damaged beside a whole one", {Copy({}, 5, List::Damaged), current}, Verdict::Trusted, 1},
        {"a copy that never kept a list beside a whole one", {Copy({}, 0, List::NeverKept), current}, Verdict::Trusted, 1},
        {"only a copy that never kept a list", {Copy({}, 0, List::NeverKept), Of(Kind::NotARecord)}, Verdict::Trusted, 0},
        // Its damaged list cannot tell the launcher's address from an update's: the launcher refuses
        // rather than give back what may be an older original.
        {"only a copy whose list is damaged", {Copy({}, 5, List::Damaged), Of(Kind::Nothing)}, Verdict::Damaged, 0},
        {"a copy whose list is damaged beside one that does not describe the client",
         {behind, Copy({}, 5, List::Damaged)}, Verdict::Damaged, 1},
        {"a damaged copy beside a whole one", {Of(Kind::Damaged), current}, Verdict::Trusted, 1},
        {"a damaged copy beside one that does not describe the client", {behind, Of(Kind::Damaged)}, Verdict::Damaged, 1},
        {"only damaged copies", {Of(Kind::Damaged), Of(Kind::Damaged)}, Verdict::Damaged, 0},
        {"a folder beside one that does not describe the client", {behind, Of(Kind::Folder)}, Verdict::Damaged, 1},
        {"copies of the client before an update", {OfAnUpdate(), behind}, Verdict::OfAnotherClient, 0},
        {"no copy", {Of(Kind::Nothing), Of(Kind::NotARecord)}, Verdict::None, 0},
        // Two copies that describe the client must agree on its original: neither is picked silently.
        {"a stale copy from before an update beside the current one", {current, stale}, Verdict::Disagree, 0, 1},
        {"the stale one first", {stale, current}, Verdict::Disagree, 1, 0},
        {"a stale copy that knows its list beside a newer one that never kept one",
         {stale, Copy({}, 5, List::NeverKept)}, Verdict::Disagree, 1, 0},
        // Every record is written before the client: the newest that does not describe the client
        // means someone else wrote it since, and an older copy that does is left behind.
        {"a newer copy that does not describe the client beside an older that does", {Copy({first}, 6), current},
         Verdict::OfAnotherClient, 0},
        {"the newest of two that describe it, without a list", {Copy({}, 6, List::NeverKept), current}, Verdict::Trusted, 0},
        {"as new as the one that describes it, knowing its list, and not describing it",
         {Copy({}, 5, List::NeverKept), Copy({first}, 5)}, Verdict::OfAnotherClient, 0},
        {"a copy whose generation is not known beside a newer one that does not describe the client",
         {Copy({}, 0, List::NeverKept), Copy({first}, 6)}, Verdict::Trusted, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordChoice choice = ChooseRecord(c.copies, kSize, second);
        EXPECT_EQ(choice.verdict, c.verdict);
        EXPECT_EQ(choice.copy, c.copy);
        if (c.verdict == Verdict::Disagree) {
            EXPECT_EQ(choice.other, c.other);
        }
    }
}

// Which copies a launch writes before the client, and when it must refuse instead: a place that
// holds a record of the launcher's is brought up to date or the launch stops; one copy is enough
// only where the other place holds nothing.
TEST(RecordChoice, CopiesThatHoldARecordAreWrittenOrTheLaunchStops) {
    const OriginalRecord record = Copy({With({10, 0, 0, 1})}, 4).record;
    EXPECT_EQ(PlanCopyWrite(Copy({With({10, 0, 0, 1})}, 4), record), CopyWrite::Holds);
    EXPECT_EQ(PlanCopyWrite(Copy({}, 3), record), CopyWrite::Required);
    EXPECT_EQ(PlanCopyWrite(Of(Kind::Damaged), record), CopyWrite::Required);
    EXPECT_EQ(PlanCopyWrite(Of(Kind::Nothing), record), CopyWrite::IfItCan);
    EXPECT_EQ(PlanCopyWrite(Of(Kind::NotARecord), record), CopyWrite::Never) << "the player's own copy of the client";
    EXPECT_EQ(PlanCopyWrite(Of(Kind::Folder), record), CopyWrite::Never);

    using W = CopyWrite;
    const struct {
        const char* what;
        std::vector<CopyWrite> plan;
        std::vector<bool> written;
        std::optional<size_t> stop;
    } cases[] = {
        {"both brought up to date", {W::Required, W::Required}, {true, true}, std::nullopt},
        {"an old record left behind in the other place", {W::Required, W::Required}, {true, false}, 1},
        {"an old record left behind beside the client", {W::Required, W::Holds}, {false, false}, 0},
        {"the other place holds nothing and takes nothing", {W::Required, W::IfItCan}, {true, false}, std::nullopt},
        {"the other place is another file", {W::Never, W::IfItCan}, {false, true}, std::nullopt},
        {"one holds it already, the other takes nothing", {W::Holds, W::IfItCan}, {false, false}, std::nullopt},
        {"no place takes it", {W::IfItCan, W::IfItCan}, {false, false}, 0},
        {"no place may take it", {W::Never, W::Never}, {false, false}, 0},
        {"no place may take it, the first never, the second failing", {W::Never, W::IfItCan}, {false, false}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CopyThatStopsTheLaunch(c.plan, c.written), c.stop) << c.what;
}

TEST(RecordChoice, NextRecordIsNewerThanEveryCopy) {
    EXPECT_EQ(NextGeneration({Of(Kind::NotARecord), Of(Kind::Damaged)}), 1u);
    EXPECT_EQ(NextGeneration({Copy({}, 4), OfAnUpdate()}), 10u) << "above a copy of another client too";
}

TEST(RecordChoice, CopyHoldsTheRecordOnlyWhenItIsExactlyIt) {
    const RecordFileContents copy = Copy({With({10, 0, 0, 1})}, 2);
    EXPECT_TRUE(CopyHolds(copy, copy.record));
    OriginalRecord newer = copy.record;
    newer.generation = 3;
    EXPECT_FALSE(CopyHolds(copy, newer));
    EXPECT_FALSE(CopyHolds(Copy({}, 0, List::Damaged), Copy({}, 0).record)) << "a list that is unknown is written anew";
    EXPECT_FALSE(CopyHolds(Of(Kind::Damaged), copy.record));
}

}  // namespace
