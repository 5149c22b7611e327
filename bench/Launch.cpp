// Figure 4: from the Launch click to the demo client running, with a small and a large client. The
// demo client writes its record as soon as it runs; the record also proves the launch patched it.
#include <stdexcept>
#include <vector>

#include "support/TestProcess.h"
#include "Child.h"
#include "Figures.h"
#include "InTurns.h"
#include "LauncherCopy.h"
#include "LauncherWindow.h"
#include "Stats.h"
#include "SpanFloor.h"
#include "Stopwatch.h"
#include "core/PatchClient.h"
#include "core/PlayerFile.h"
#include "core/SettingsFile.h"
#include "ui/ControlIds.h"
#include "win32/LaunchLock.h"

namespace {

// The launcher inherits the variable and passes it on to the client it starts.
class RecordVariable {
public:
    explicit RecordVariable(const std::string& record) { SetEnvironmentVariableA(kRecordVariable, record.c_str()); }
    ~RecordVariable() { SetEnvironmentVariableA(kRecordVariable, nullptr); }
};

double LaunchMs(const LauncherCopy& copy, const std::string& client, const std::string& record) {
    copy.Configure(client);
    DeleteFileA(record.c_str());
    RecordVariable variable(record);
    Child launcher(copy.exe(), "", copy.folder());
    HWND launch = GetDlgItem(WaitForFilledLauncher(launcher, client), IDC_BUTTON2);

    Stopwatch watch;
    PostMessageA(launch, BM_CLICK, 0, 0);
    PollUntil([&] { return Exists(record); }, "the client started by Launch");
    const double ms = watch.ElapsedMs();

    if (!launcher.WaitForExit(10000)) throw std::runtime_error("the launcher stayed open after the launch");
    // A client that still runs holds its exe, so the next launch could not patch it.
    if (!WaitUntilEnded(client)) throw std::runtime_error("the launched client did not end");
    const auto written = WaitForRecord(record, 10000);
    if (!written || RecordValue(*written, "server") != LauncherCopy::kAddress)
        throw std::runtime_error("the launched client did not find its address patched in");
    return ms;
}

// The floor: the same client started directly, as the launcher starts it, until it runs.
double DirectStartMs(const std::string& client, const std::string& record) {
    DeleteFileA(record.c_str());
    RecordVariable variable(record);
    PatchSpanFloor(client);
    Stopwatch watch;
    Child started(client, "", "");
    PollUntil([&] { return Exists(record); }, "the client started directly");
    const double ms = watch.ElapsedMs();
    if (!started.WaitForExit(10000)) throw std::runtime_error("the client started directly did not end");
    return ms;
}

// One step of a launch, run alone in this process, in milliseconds.
template <typename Step>
double StepMs(Step&& step) {
    Stopwatch watch;
    step();
    return watch.ElapsedMs();
}

// Where a launch's time goes: each of its steps timed alone, against the client started directly.
void MeasureSteps(Results& results, const Plan& plan, const std::string& client, double directMs) {
    const LauncherSettings settings{client, "10", "0", "0", "1", "play.example.org", LauncherCopy::kPlayerId};
    std::vector<double> lockMs, saveMs, patchMs, playerMs;
    for (int round = 0; round < plan.launchRuns; ++round) {
        lockMs.push_back(StepMs([] { LaunchLock lock(10000); }));
        saveMs.push_back(StepMs([&] { SaveSettings(settings); }));
        patchMs.push_back(StepMs([&] { PatchClient(client, {10, 0, 0, 1}); }));
        playerMs.push_back(StepMs([&] { UpdatePlayerFile(client, LauncherCopy::kPlayerId); }));
    }
    DeleteFileA(SettingsFilePath().c_str());
    const Quantity floor{directMs, "ms"};
    results.Compare("a launch's step alone: taking and giving back the launch lock (floor: the client started directly)",
                    {Median(lockMs), "ms"}, floor);
    results.Compare("a launch's step alone: saving the seven settings (floor: the client started directly)",
                    {Median(saveMs), "ms"}, floor);
    results.Compare("a launch's step alone: the patch and its flush (floor: the client started directly)",
                    {Median(patchMs), "ms"}, floor);
    results.Compare("a launch's step alone: player.dat written and flushed (floor: the client started directly)",
                    {Median(playerMs), "ms"}, floor);
}

}  // namespace

void MeasureLaunch(Results& results, const Plan& plan, const TestClients& clients) {
    LauncherCopy copy;
    const std::string small = clients.path(kSmallClient);
    const std::string large = clients.path(kLargeClient);
    const std::string record = copy.folder() + "\\record.txt";

    LaunchMs(copy, small, record);  // the first start of each reads its exe from disk; not counted
    LaunchMs(copy, large, record);
    std::vector<double> smallMs, largeMs, smallDirectMs, largeDirectMs;
    for (int round = 0; round < plan.launchRuns; ++round) {
        TakeTurns(
            round, [&] { smallMs.push_back(LaunchMs(copy, small, record)); },
            [&] { largeMs.push_back(LaunchMs(copy, large, record)); });
        TakeTurns(
            round, [&] { smallDirectMs.push_back(DirectStartMs(small, record)); },
            [&] { largeDirectMs.push_back(DirectStartMs(large, record)); });
    }
    results.Ratio("Launch click to client running, 512 MB client (floor: 300 KB client)", {Median(largeMs), "ms"},
                  {Median(smallMs), "ms"}, 1.2);
    // How much of that difference is the system's own: the clients started without the launcher.
    results.Compare("client started directly to running, 512 MB client (floor: 300 KB client)",
                    {Median(largeDirectMs), "ms"}, {Median(smallDirectMs), "ms"});
    results.Ratio("Launch click to client running, 300 KB client (floor: the client started directly)",
                  {Median(smallMs), "ms"}, {Median(smallDirectMs), "ms"}, 1.15);
    MeasureSteps(results, plan, small, Median(smallDirectMs));
}
