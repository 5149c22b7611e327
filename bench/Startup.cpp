// Figure 3: from starting the launcher to its window shown and filled, against a program that only
// opens a window, both copied to folders of their own and started the same way, turn about.
#include <vector>

#include "Child.h"
#include "Figures.h"
#include "InTurns.h"
#include "LauncherCopy.h"
#include "LauncherWindow.h"
#include "MinimalWindow.h"
#include "Stats.h"
#include "Stopwatch.h"

namespace {

double LauncherStartMs(const LauncherCopy& copy, const std::string& client) {
    Stopwatch watch;
    Child launcher(copy.exe(), "", copy.folder());
    HWND window = WaitForFilledLauncher(launcher, client);
    const double ms = watch.ElapsedMs();
    launcher.Close(window);
    return ms;
}

double MinimalStartMs(const ProgramCopy& copy) {
    Stopwatch watch;
    Child program(copy.exe(), "", copy.folder());
    HWND window = nullptr;
    PollUntil([&] { return (window = ShownWindow(program.id(), kMinimalWindowClass, kMinimalWindowCaption)) != nullptr; },
              "the minimal window");
    const double ms = watch.ElapsedMs();
    program.Close(window);
    return ms;
}

}  // namespace

void MeasureStartup(Results& results, const Plan& plan, const TestClients& clients) {
    LauncherCopy copy;
    const std::string client = clients.path(kSmallClient);
    copy.Configure(client);
    const ProgramCopy minimal("bench_minimal_window.exe");
    const ProgramCopy themed("bench_minimal_window_themed.exe");

    // The first start of each reads its exe from disk; the player's machine has it cached too.
    LauncherStartMs(copy, client);
    MinimalStartMs(minimal);
    MinimalStartMs(themed);
    std::vector<double> launcherMs, minimalMs, themedMs;
    for (int round = 0; round < plan.startupRuns; ++round) {
        TakeTurns(
            round, [&] { launcherMs.push_back(LauncherStartMs(copy, client)); },
            [&] { minimalMs.push_back(MinimalStartMs(minimal)); },
            [&] { themedMs.push_back(MinimalStartMs(themed)); });
    }
    results.Ratio("launcher started to its window shown and filled (floor: minimal window shown)",
                  {Median(launcherMs), "ms"}, {Median(minimalMs), "ms"}, 1.3);
    results.Compare("minimal window with the launcher's manifest, common controls 6 (floor: minimal window)",
                    {Median(themedMs), "ms"}, {Median(minimalMs), "ms"});
    results.Compare("launcher started to its window shown and filled (floor: minimal window with its manifest)",
                    {Median(launcherMs), "ms"}, {Median(themedMs), "ms"});
}
