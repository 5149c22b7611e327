// Figure 2: how far PatchClient raises the peak working set, each measurement in a fresh process,
// against the bare span read and write. A whole-file read shows that the measure sees memory.
#include <stdexcept>
#include <vector>

#include "support/TestFiles.h"
#include "Child.h"
#include "Figures.h"
#include "MemoryProbe.h"
#include "Stats.h"

namespace {

// The probe's median growth over `runs` fresh processes, in KB.
double GrowthKb(const TempDir& dir, const char* mode, const std::string& client, int runs) {
    std::vector<double> kilobytes;
    const std::string result = dir / "growth.txt";
    for (int run = 0; run < runs; ++run) {
        DeleteFileA(result.c_str());
        Child probe(BinDir() + "\\bench_memory_probe.exe", std::string(mode) + " \"" + client + "\" \"" + result + "\"",
                    dir.path());
        if (!probe.WaitForExit(60000) || probe.ExitCode() != 0 || !Exists(result))
            throw std::runtime_error(std::string("the memory probe failed in mode ") + mode);
        kilobytes.push_back(std::stod(ReadText(result)) / 1024);
    }
    return Median(kilobytes);
}

}  // namespace

void MeasurePatchMemory(Results& results, const Plan& plan, const TestClients& clients) {
    TempDir dir;
    for (const ClientSize& size : kClientSizes) {
        const std::string client = clients.path(size);
        const double patch = GrowthKb(dir, kProbePatch, client, plan.memoryRuns);
        const double floor = GrowthKb(dir, kProbeFloor, client, plan.memoryRuns);
        results.Limit(std::string("PatchClient, ") + size.label + " client (floor: bare span I/O)",
                      {patch, "KB"}, {floor, "KB"}, {1024, "KB"});
        if (size.bytes == kMediumClient.bytes) {
            // The measure itself: reading the whole client must show about its size.
            const double whole = GrowthKb(dir, kProbeWhole, client, 1);
            results.Check("the measure sees memory: a whole-file read of the 64 MB client",
                          whole >= 0.9 * static_cast<double>(size.bytes) / 1024, Format({whole, "KB"}));
        }
    }
}
