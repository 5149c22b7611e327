// Figure 4: from the Launch click to the demo client running, with a small and a large client,
// against the same click in the twin of the launcher's window, which only starts the client, and
// the client started directly; and the one-click path, the launcher started with /launch as its
// desktop shortcut starts it, against the client started directly. The demo client writes a record as soon as it runs, holding the
// counter's reading as its code began: that is when the client runs, whenever the benchmark gets
// to see the record. The record also proves the launch patched the client.
#include <optional>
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
#include "WindowTwin.h"
#include "core/GameFilesBefore.h"
#include "core/LaunchClient.h"
#include "core/PatchClient.h"
#include "core/PlayerFile.h"
#include "core/SettingsFile.h"
#include "lookup/TimedLookup.h"
#include "ui/ControlIds.h"
#include "win32/LaunchLock.h"

namespace {

// The launcher inherits the variable and passes it on to the client it starts.
class RecordVariable {
public:
    explicit RecordVariable(const std::string& record) { SetEnvironmentVariableA(kRecordVariable, record.c_str()); }
    ~RecordVariable() { SetEnvironmentVariableA(kRecordVariable, nullptr); }
};

struct ClientRun {
    double ms;           // from the watch's start to the client's code running
    std::string record;  // what the client found
};

ClientRun WaitForClient(const Stopwatch& watch, const std::string& recordPath, const std::string& what) {
    const std::optional<std::string> record = WaitForRecord(recordPath, 20000);
    if (!record) throw std::runtime_error("gave up waiting for " + what);
    const std::string started = RecordValue(*record, "started");
    return {watch.MsUntil(static_cast<LONGLONG>(std::stoull(started, nullptr, 16))), *record};
}

// The window that launched closes once the client is up, and the client ends: a client that still
// runs holds its exe, so the next launch could not patch it.
void WaitForLaunchEnd(const Child& window, const std::string& client, const std::string& what) {
    if (!window.WaitForExit(10000)) throw std::runtime_error(what + " stayed open after the launch");
    if (!WaitUntilEnded(client)) throw std::runtime_error("the launched client did not end");
}

double LaunchMs(const LauncherCopy& copy, const std::string& client, const std::string& record) {
    copy.Configure(client);
    DeleteFileA(record.c_str());
    RecordVariable variable(record);
    Child launcher(copy.exe(), "", copy.folder());
    HWND launch = GetDlgItem(WaitForFilledLauncher(launcher, client), IDC_BUTTON2);

    Stopwatch watch;
    PostMessageA(launch, BM_CLICK, 0, 0);
    const ClientRun run = WaitForClient(watch, record, "the client started by Launch");
    if (RecordValue(run.record, "server") != LauncherCopy::kAddress)
        throw std::runtime_error("the launched client did not find its address patched in");
    WaitForLaunchEnd(launcher, client, "the launcher");
    return run.ms;
}

// The floor: the same click in the window's twin, which starts the client as the launcher does
// and closes, with none of the launch's checks and writes. The client's span is written and
// flushed first, as a patch leaves it.
double TwinLaunchMs(const ProgramCopy& twin, const std::string& client, const std::string& record) {
    DeleteFileA(record.c_str());
    RecordVariable variable(record);
    PatchSpanFloor(client);
    Child program(twin.exe(), "\"" + client + "\"", twin.folder());
    HWND launch = GetDlgItem(WaitForAnsweringWindow(program, kWindowTwinClass, kWindowTwinCaption), IDC_BUTTON2);

    Stopwatch watch;
    PostMessageA(launch, BM_CLICK, 0, 0);
    const double ms = WaitForClient(watch, record, "the client started by the window's twin").ms;
    WaitForLaunchEnd(program, client, "the window's twin");
    return ms;
}

// The one-click path: the launcher started as its desktop shortcut starts it, with /launch from its
// own folder, until the client it starts runs; `byName`, for a server whose address came from its
// name, which the one click looks up first.
double ShortcutLaunchMs(const LauncherCopy& copy, const std::string& client, const std::string& record,
                        bool byName = false) {
    copy.Configure(client, byName);
    DeleteFileA(record.c_str());
    RecordVariable variable(record);
    Stopwatch watch;
    Child launcher(copy.exe(), "/launch", copy.folder());
    const ClientRun run = WaitForClient(watch, record, "the client started by /launch");
    if (RecordValue(run.record, "server") != (byName ? LauncherCopy::kNameAddress : LauncherCopy::kAddress))
        throw std::runtime_error("the client started by /launch did not find its address patched in");
    WaitForLaunchEnd(launcher, client, "the launcher started with /launch");
    if (launcher.ExitCode() != 0) throw std::runtime_error("the launcher started with /launch did not launch");
    return run.ms;
}

// The floor of the one-click path: a windowless starter that only starts the client as the
// launcher does and waits for it to be ready, started alike from a folder of its own.
double StarterLaunchMs(const ProgramCopy& starter, const std::string& client, const std::string& record) {
    DeleteFileA(record.c_str());
    RecordVariable variable(record);
    PatchSpanFloor(client);
    Stopwatch watch;
    Child program(starter.exe(), "\"" + client + "\"", starter.folder());
    const double ms = WaitForClient(watch, record, "the client started by the starter").ms;
    WaitForLaunchEnd(program, client, "the starter");
    return ms;
}

// For context: the same client started by the benchmark itself, a console program.
double DirectStartMs(const std::string& client, const std::string& record) {
    DeleteFileA(record.c_str());
    RecordVariable variable(record);
    PatchSpanFloor(client);
    Stopwatch watch;
    Child started(client, "", "");
    const double ms = WaitForClient(watch, record, "the client started directly").ms;
    if (!started.WaitForExit(10000)) throw std::runtime_error("the client started directly did not end");
    return ms;
}

// The lookup the one click by name makes, alone in this process.
double LookupAloneMs() {
    Stopwatch watch;
    const std::optional<ResolveOutcome> found = ResolveWithin(LauncherCopy::kName, kOneClickLookupMs);
    if (!found || found->error != 0 || found->address != LauncherCopy::kNameAddress)
        throw std::runtime_error(std::string("the lookup of ") + LauncherCopy::kName + " failed");
    return watch.ElapsedMs();
}

// One step of a launch, run alone in this process, in milliseconds.
template <typename Step>
double StepMs(Step&& step) {
    Stopwatch watch;
    step();
    return watch.ElapsedMs();
}

// Where a launch's time goes: each of its steps timed alone, against the twin's launch.
void MeasureSteps(Results& results, const Plan& plan, const std::string& client, double floorMs) {
    const LauncherSettings settings{client, "10", "0", "0", "1", "play.example.org", LauncherCopy::kPlayerId};
    std::vector<double> lockMs, loadMs, saveMs, readPlayerMs, patchMs, playerMs;
    for (int round = 0; round < plan.launchRuns; ++round) {
        lockMs.push_back(StepMs([] { LaunchLock lock(10000); }));
        saveMs.push_back(StepMs([&] { SaveSettings(settings, {ServerOf(settings, {10, 0, 0, 1})}); }));
        loadMs.push_back(StepMs([] { LoadSavedSettings(); }));
        readPlayerMs.push_back(StepMs([&] { GameFilesBefore before(client, {10, 0, 0, 1}); }));
        patchMs.push_back(StepMs([&] { PatchClient(client, {10, 0, 0, 1}); }));
        playerMs.push_back(StepMs([&] { UpdatePlayerFile(client, LauncherCopy::kPlayerId); }));
    }
    DeleteFileA(SettingsFilePath().c_str());
    const Quantity floor{floorMs, "ms"};
    const std::string against = " (floor: the click in the window's twin)";
    results.Compare("a launch's step alone: taking and giving back the launch lock" + against, {Median(lockMs), "ms"},
                    floor);
    results.Compare("a launch's step alone: reading config.ini as /launch does" + against, {Median(loadMs), "ms"}, floor);
    results.Compare("a launch's step alone: saving the seven settings" + against, {Median(saveMs), "ms"}, floor);
    results.Compare("a launch's step alone: reading player.dat before anything is written" + against,
                    {Median(readPlayerMs), "ms"}, floor);
    results.Compare("a launch's step alone: the patch, with the record of the original read, and its flush" + against,
                    {Median(patchMs), "ms"}, floor);
    results.Compare("a launch's step alone: player.dat written and flushed" + against, {Median(playerMs), "ms"}, floor);
}

}  // namespace

void MeasureLaunch(Results& results, const Plan& plan, const TestClients& clients) {
    LauncherCopy copy;
    const ProgramCopy twin("bench_window_twin.exe");
    const ProgramCopy starter("bench_starter.exe");
    const ProgramCopy starterWithRuntime("bench_starter_with_runtime.exe");
    const std::string small = clients.path(kSmallClient);
    const std::string large = clients.path(kLargeClient);
    const std::string record = copy.folder() + "\\record.txt";

    // The first start of each reads its exe from disk; not counted.
    LaunchMs(copy, small, record);
    LaunchMs(copy, large, record);
    TwinLaunchMs(twin, small, record);
    ShortcutLaunchMs(copy, small, record);
    ShortcutLaunchMs(copy, small, record, true);
    LookupAloneMs();
    StarterLaunchMs(starter, small, record);
    StarterLaunchMs(starterWithRuntime, small, record);
    std::vector<double> smallMs, largeMs, twinMs, shortcutMs, byNameMs, lookupMs, starterMs, runtimeMs, smallDirectMs,
        largeDirectMs;
    for (int round = 0; round < plan.launchRuns; ++round) {
        TakeTurns(
            round, [&] { smallMs.push_back(LaunchMs(copy, small, record)); },
            [&] { largeMs.push_back(LaunchMs(copy, large, record)); });
        TakeTurns(
            round, [&] { twinMs.push_back(TwinLaunchMs(twin, small, record)); },
            [&] { shortcutMs.push_back(ShortcutLaunchMs(copy, small, record)); },
            [&] { byNameMs.push_back(ShortcutLaunchMs(copy, small, record, true)); },
            [&] { lookupMs.push_back(LookupAloneMs()); },
            [&] { starterMs.push_back(StarterLaunchMs(starter, small, record)); },
            [&] { runtimeMs.push_back(StarterLaunchMs(starterWithRuntime, small, record)); },
            [&] { smallDirectMs.push_back(DirectStartMs(small, record)); },
            [&] { largeDirectMs.push_back(DirectStartMs(large, record)); });
    }
    results.Ratio("Launch click to client running, 512 MB client (floor: 300 KB client)", {Median(largeMs), "ms"},
                  {Median(smallMs), "ms"}, 1.2);
    // How much of that difference is the system's own: the clients started without the launcher.
    results.Compare("client started directly to running, 512 MB client (floor: 300 KB client)",
                    {Median(largeDirectMs), "ms"}, {Median(smallDirectMs), "ms"});
    results.Ratio("Launch click to client running, 300 KB client (floor: the same click in the window's twin, which "
                  "only starts the client and closes)",
                  {Median(smallMs), "ms"}, {Median(twinMs), "ms"}, 1.15);
    results.Compare("Launch click to client running, 300 KB client (floor: the client started directly by the "
                    "benchmark)",
                    {Median(smallMs), "ms"}, {Median(smallDirectMs), "ms"});
    results.Ratio("one click (/launch) to client running, 300 KB client (floor: a windowless starter that only "
                  "starts the client and waits for it to be ready)",
                  {Median(shortcutMs), "ms"}, {Median(starterMs), "ms"}, 1.1);
    results.Ratio("one click by name (/launch, its address from its name, looked up first) to client running, 300 KB "
                  "client (floor: the one click without a name, plus a lookup of the same name alone)",
                  {Median(byNameMs), "ms"}, {Median(shortcutMs) + Median(lookupMs), "ms"}, 1.1);
    results.Compare("where the one click by name's time goes: a lookup of the name alone, in the benchmark's process "
                    "(floor: the one click without a name)",
                    {Median(lookupMs), "ms"}, {Median(shortcutMs), "ms"});
    results.Compare("one click (/launch) to client running, 300 KB client (floor: the client started directly by the "
                    "benchmark)",
                    {Median(shortcutMs), "ms"}, {Median(smallDirectMs), "ms"});
    results.Compare("where the one click's time goes: the starter built with the C run-time, as the launcher is "
                    "(floor: the starter)",
                    {Median(runtimeMs), "ms"}, {Median(starterMs), "ms"});
    results.Compare("the twin's click to client running, 300 KB client (floor: the client started directly by the "
                    "benchmark)",
                    {Median(twinMs), "ms"}, {Median(smallDirectMs), "ms"});
    MeasureSteps(results, plan, small, Median(twinMs));
}
