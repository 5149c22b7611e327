#include <gtest/gtest.h>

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

RecordFileContents Copy(std::vector<PatchSpanBytes> written, uint32_t generation, bool writtenUnknown = false) {
    RecordFileContents copy;
    copy.kind = Kind::Record;
    copy.record.clientSize = kSize;
    copy.record.original = Original();
    copy.record.written = std::move(written);
    copy.record.generation = generation;
    copy.record.writtenUnknown = writtenUnknown;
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
TEST(RecordChoice, GoesByTheCopyThatDescribesTheClientAndKnowsMost) {
    const PatchSpanBytes first = With({10, 0, 0, 1});
    const PatchSpanBytes second = With({10, 0, 0, 2});
    const RecordFileContents current = Copy({first, second}, 5);
    const RecordFileContents behind = Copy({first}, 4);  // written before the last launch changed the client
    const struct {
        const char* what;
        std::vector<RecordFileContents> copies;
        Verdict verdict;
        size_t copy;
    } cases[] = {
        {"one copy, beside the client", {current, Of(Kind::NotARecord)}, Verdict::Trusted, 0},
        {"one copy, in the local application data", {Of(Kind::NotARecord), current}, Verdict::Trusted, 1},
        {"two copies alike", {current, current}, Verdict::Trusted, 0},
        {"the other copy behind, so not describing the client", {behind, current}, Verdict::Trusted, 1},
        {"the newer of two that both describe it", {Copy({second}, 3), current}, Verdict::Trusted, 1},
        {"a copy whose list is damaged beside a whole one", {Copy({}, 0, true), current}, Verdict::Trusted, 1},
        {"only a copy whose list is damaged", {Copy({}, 0, true), Of(Kind::NotARecord)}, Verdict::Trusted, 0},
        {"a damaged copy beside a whole one", {Of(Kind::Damaged), current}, Verdict::Trusted, 1},
        {"a damaged copy beside one that does not describe the client", {behind, Of(Kind::Damaged)}, Verdict::Damaged, 1},
        {"only damaged copies", {Of(Kind::Damaged), Of(Kind::Damaged)}, Verdict::Damaged, 0},
        {"copies of the client before an update", {OfAnUpdate(), behind}, Verdict::OfAnotherClient, 0},
        {"no copy", {Of(Kind::NotARecord), Of(Kind::NotARecord)}, Verdict::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordChoice choice = ChooseRecord(c.copies, kSize, second);
        EXPECT_EQ(choice.verdict, c.verdict);
        EXPECT_EQ(choice.copy, c.copy);
    }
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
    EXPECT_FALSE(CopyHolds(Copy({}, 0, true), Copy({}, 0).record)) << "a list that is unknown is written anew";
    EXPECT_FALSE(CopyHolds(Of(Kind::Damaged), copy.record));
}

}  // namespace
