// Figure 1: the time of PatchClient on small and large clients, against a bare read and write of
// the same span with a flush on the same file, interleaved so that both see the same disk.
#include <vector>

#include "Figures.h"
#include "InTurns.h"
#include "SpanFloor.h"
#include "Stats.h"
#include "Stopwatch.h"
#include "core/PatchClient.h"

namespace {

constexpr AddressBytes kAddress = {10, 0, 0, 1};

struct Sample {
    ClientSize size;
    std::string path;
    std::vector<double> patchMs, floorMs;
};

double TimeMs(void (*operation)(const std::string&), const std::string& path) {
    Stopwatch watch;
    operation(path);
    return watch.ElapsedMs();
}

void Patch(const std::string& path) { PatchClient(path, kAddress); }

}  // namespace

void MeasurePatchCost(Results& results, const Plan& plan, const TestClients& clients) {
    std::vector<Sample> samples;
    for (const ClientSize& size : kClientSizes) {
        Sample& sample = samples.emplace_back(Sample{size, clients.path(size), {}, {}});
        Patch(sample.path);  // the first patch of each client is not counted
        PatchSpanFloor(sample.path);
    }
    // Round by round through every size, so that a busy spell of the machine falls on all alike.
    for (int round = 0; round < plan.patchRuns; ++round) {
        for (Sample& sample : samples) {
            TakeTurns(
                round, [&] { sample.patchMs.push_back(TimeMs(Patch, sample.path)); },
                [&] { sample.floorMs.push_back(TimeMs(PatchSpanFloor, sample.path)); });
        }
    }
    for (const Sample& sample : samples) {
        results.Ratio(std::string("PatchClient, ") + sample.size.label + " client (floor: bare span I/O)",
                      {Median(sample.patchMs), "ms"}, {Median(sample.floorMs), "ms"}, 1.5);
    }
    results.Ratio("PatchClient, 512 MB client against the 300 KB one (floor: 300 KB)",
                  {Median(samples.back().patchMs), "ms"}, {Median(samples.front().patchMs), "ms"}, 1.2);
}
