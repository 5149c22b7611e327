// The launcher's benchmark: measures each figure against its floor in the same run and writes the
// rows to a results file, which scripts/bench.sh turns into docs/benchmarks.md. Windows are opened
// and driven, so it runs inside a Wine virtual desktop (see scripts/bench.sh).
// Usage: quillmarsh_bench.exe RESULTS [--quick]   (--quick: a few runs each, to check it runs)
#include <cstdio>
#include <cstring>
#include <exception>

#include "Figures.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillmarsh_bench RESULTS [--quick]\n");
        return 2;
    }
    const bool quick = argc > 2 && std::strcmp(argv[2], "--quick") == 0;
    const Plan plan = quick ? Plan{3, 1, 2, 1, 20} : Plan{101, 3, 21, 15, 200};
    const struct {
        const char* name;
        void (*measure)(Results&, const Plan&, const TestClients&);
    } figures[] = {
        {"1. Patch cost", MeasurePatchCost}, {"2. Patch memory", MeasurePatchMemory}, {"3. Start-up", MeasureStartup},
        {"4. Launch", MeasureLaunch},        {"5. Lookup", MeasureLookup},
    };
    try {
        Results results(argv[1]);
        std::printf("writing the clients\n");
        const TestClients clients;
        for (const auto& figure : figures) {
            std::printf("measuring %s\n", figure.name);
            std::fflush(stdout);
            results.Figure(figure.name);
            try {
                figure.measure(results, plan, clients);
            } catch (const std::exception& error) {
                results.Failed("the figure", error.what());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmarsh_bench: %s\n", error.what());
        return 1;
    }
}
