// Runs one operation on a client and records how far it raised the process's peak working set.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "support/TestFiles.h"
#include "MemoryProbe.h"
#include "SpanFloor.h"
#include "core/PatchClient.h"

namespace {

PROCESS_MEMORY_COUNTERS Counters() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        throw std::runtime_error("GetProcessMemoryInfo failed");
    return counters;
}

void Run(const std::string& mode, const std::string& client) {
    if (mode == kProbePatch) {
        PatchClient(client, {10, 0, 0, 1});
        return;
    }
    if (mode == kProbeFloor) return PatchSpanFloor(client);
    if (mode == kProbeWhole) {
        volatile size_t size = ReadBytes(client).size();  // the bytes stay in memory until the read returns
        (void)size;
        return;
    }
    throw std::runtime_error("unknown probe mode " + mode);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_memory_probe MODE CLIENT RESULT\n");
        return 2;
    }
    try {
        // The peak so far counts against the operation, never for it: if start-up peaked higher
        // than the working set now, the figure shows that excess too. It can only overstate.
        const PROCESS_MEMORY_COUNTERS before = Counters();
        Run(argv[1], argv[2]);
        const PROCESS_MEMORY_COUNTERS after = Counters();
        const long long growth =
            static_cast<long long>(after.PeakWorkingSetSize) - static_cast<long long>(before.WorkingSetSize);
        WriteText(argv[3], std::to_string(growth));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_memory_probe: %s\n", error.what());
        return 1;
    }
}
