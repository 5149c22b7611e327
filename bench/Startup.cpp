// Figure 3: from starting the launcher to its window shown and filled, against a twin of its window
// that does none of the launcher's own work, and a program that only opens a bare window for
// context; each copied to a folder of its own and started the same way, turn about.
#include <string>
#include <vector>

#include "Child.h"
#include "Figures.h"
#include "InTurns.h"
#include "LauncherCopy.h"
#include "LauncherWindow.h"
#include "MinimalWindow.h"
#include "WindowTwin.h"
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

// From starting a program to its window of this class and caption shown and answering.
double WindowStartMs(const ProgramCopy& copy, const char* className, const char* caption) {
    Stopwatch watch;
    Child program(copy.exe(), "", copy.folder());
    HWND window = WaitForAnsweringWindow(program, className, caption);
    const double ms = watch.ElapsedMs();
    program.Close(window);
    return ms;
}

}  // namespace

void MeasureStartup(Results& results, const Plan& plan, const TestClients& clients) {
    LauncherCopy copy;
    const std::string client = clients.path(kSmallClient);
    copy.Configure(client);
    const ProgramCopy twin("bench_window_twin.exe");
    const ProgramCopy bare("bench_minimal_window.exe");
    const auto twinMs = [&] { return WindowStartMs(twin, kWindowTwinClass, kWindowTwinCaption); };
    const auto bareMs = [&] { return WindowStartMs(bare, kMinimalWindowClass, kMinimalWindowCaption); };

    // The first start of each reads its exe from disk; the player's machine has it cached too.
    LauncherStartMs(copy, client);
    twinMs();
    bareMs();
    std::vector<double> launcherMs, twinRuns, bareRuns;
    for (int round = 0; round < plan.startupRuns; ++round) {
        TakeTurns(
            round, [&] { launcherMs.push_back(LauncherStartMs(copy, client)); }, [&] { twinRuns.push_back(twinMs()); },
            [&] { bareRuns.push_back(bareMs()); });
    }
    results.Ratio("launcher started to its window shown and filled (floor: its window's twin shown and answering)",
                  {Median(launcherMs), "ms"}, {Median(twinRuns), "ms"}, 1.0);
    results.Compare("the window's twin: the same frame, controls, font and picture (floor: a bare window)",
                    {Median(twinRuns), "ms"}, {Median(bareRuns), "ms"});
    results.Compare("launcher started to its window shown and filled (floor: a bare window)",
                    {Median(launcherMs), "ms"}, {Median(bareRuns), "ms"});
}
