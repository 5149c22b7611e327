// The files a player's launcher keeps, proven over sequences of events rather than one event at a
// time: every sequence up to a depth, then seeded random ones, each event checked against what
// must always hold (Explore.h). The two last tests show that the search finds the faults of
// decisions the launcher once made, each put back in place of the launcher's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "Explore.h"

namespace {

using namespace sim;

constexpr int kDepth = 3;
constexpr int kRandomSequences = 20000;
constexpr int kRandomLength = 24;

uint64_t Seed() {
    const char* given = std::getenv("QUILLMARSH_SIMULATION_SEED");
    return given ? std::strtoull(given, nullptr, 10) : 20261218;
}

void Print(const std::string& what, const Report& report) {
    std::cout << "[ simulation ] " << what << ": " << report.sequences << " sequences, " << report.events
              << " events\n";
}

TEST(Simulation, EverySequenceUpToTheDepthKeepsWhatThePlayerCannotGetBack) {
    const Report report = ExploreAll(Decisions{}, kDepth);
    Print("every sequence of up to " + std::to_string(kDepth) + " events, each command also killed at each change",
          report);
    EXPECT_FALSE(report.violation) << Describe(report);
    EXPECT_GT(report.sequences, 0u);
}

TEST(Simulation, SeededRandomSequencesKeepWhatThePlayerCannotGetBack) {
    const uint64_t seed = Seed();
    const Report report = ExploreRandom(Decisions{}, seed, kRandomSequences, kRandomLength);
    Print("seed " + std::to_string(seed) + ", " + std::to_string(kRandomSequences) + " random sequences of " +
              std::to_string(kRandomLength) + " events",
          report);
    EXPECT_FALSE(report.violation) << Describe(report) << "\n(run again with QUILLMARSH_SIMULATION_SEED=" << seed << ")";
    EXPECT_EQ(report.sequences, static_cast<uint64_t>(kRandomSequences));
}

// The choice launchers made before: of the copies that describe the client, the one that knows what
// the launcher wrote first, then the newest; no refusal where two disagree, nor where a newer copy
// says the client changed since.
RecordChoice ChoiceBefore(const std::vector<RecordFileContents>& copies, uint64_t size, const PatchSpanBytes& span) {
    using Kind = RecordFileContents::Kind;
    std::optional<size_t> trusted;
    std::optional<size_t> damaged;
    bool anyRecord = false;
    for (size_t i = 0; i < copies.size(); ++i) {
        const RecordFileContents& copy = copies[i];
        if ((copy.kind == Kind::Damaged || copy.kind == Kind::Folder) && !damaged) damaged = i;
        if (copy.kind != Kind::Record) continue;
        anyRecord = true;
        if (!RecordDescribes(copy.record, size, span)) continue;
        const OriginalRecord& best = copies[trusted.value_or(i)].record;
        const bool before = copy.record.writtenUnknown != best.writtenUnknown ? !copy.record.writtenUnknown
                                                                              : copy.record.generation > best.generation;
        if (!trusted || before) trusted = i;
    }
    if (trusted) return {RecordChoice::Verdict::Trusted, *trusted};
    if (damaged) return {RecordChoice::Verdict::Damaged, *damaged};
    return {anyRecord ? RecordChoice::Verdict::OfAnotherClient : RecordChoice::Verdict::None, 0};
}

// The copies' writes before: one copy was enough whatever the other place held.
CopyWrite PlanBefore(const RecordFileContents& copy, const OriginalRecord& record) {
    const CopyWrite plan = PlanCopyWrite(copy, record);
    return plan == CopyWrite::Required ? CopyWrite::IfItCan : plan;
}

// The window's save before: its own list, read when it opened, written back whole.
std::vector<RememberedServer> WindowListWrittenBack(const std::vector<RememberedServer>&,
                                                   const std::vector<RememberedServer>& windowList,
                                                   const std::vector<RememberedServer>&, const RememberedServer& launched) {
    return RememberLaunch(windowList, launched);
}

// The random search, until it breaks what must hold.
Report FindAViolation(const Decisions& decisions) {
    return ExploreRandom(decisions, Seed(), kRandomSequences, kRandomLength);
}

// The choice as launchers made it before: a copy that knows its spans before a newer one, and one
// copy enough wherever the other place could not be written, even where it held an older record.
TEST(Simulation, FindsTheChoiceThatPutsACopyThatKnowsItsSpansBeforeANewerOne) {
    Decisions before;
    before.chooseRecord = ChoiceBefore;
    before.planCopyWrite = PlanBefore;
    const Report report = FindAViolation(before);
    ASSERT_TRUE(report.violation) << "the search missed the fault";
    Print("found with the choice of launchers before", report);
    std::cout << "[ simulation ] " << Describe(report) << "\n";
}

TEST(Simulation, FindsTheWindowThatWritesItsOwnListBackWhole) {
    Decisions before;
    before.listToSave = WindowListWrittenBack;
    const Report report = FindAViolation(before);
    ASSERT_TRUE(report.violation) << "the search missed the fault";
    Print("found with the window's list written back whole", report);
    std::cout << "[ simulation ] " << Describe(report) << "\n";
}

}  // namespace
