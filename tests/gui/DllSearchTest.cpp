// Players unzip the launcher into their Downloads folder, where a DLL planted under a system DLL's
// name would be found first by a search that starts in the program's folder. Before it makes its
// first window, the launcher takes every DLL loaded by name from the system folder alone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DllSearchProbe.h"
#include "Launcher.h"
#include "win32/Text.h"

namespace {

// The launcher started with its main thread held, the probe hooked to that thread, then let go.
class ProbedLauncher {
public:
    explicit ProbedLauncher(const std::string& exe) {
        const std::string dll = BinDir() + "\\gui_dll_probe.dll";
        probe_ = LoadLibraryA(dll.c_str());
        auto proc = probe_ ? reinterpret_cast<HOOKPROC>(
                                 reinterpret_cast<void*>(GetProcAddress(probe_, "ProbeBeforeFirstWindow")))
                           : nullptr;
        if (!proc) throw std::runtime_error("cannot load " + dll);
        std::wstring commandLine = Widen("\"" + exe + "\"");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(Widen(exe).c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                            nullptr, &startup, &info))
            throw std::runtime_error("cannot start " + exe);
        process_ = Win32Handle(info.hProcess);
        Win32Handle thread(info.hThread);
        hook_ = SetWindowsHookExW(WH_CBT, proc, probe_, info.dwThreadId);
        ResumeThread(thread.get());
        if (!hook_) throw std::runtime_error("cannot hook the launcher's thread");
    }
    ~ProbedLauncher() {
        if (hook_) UnhookWindowsHookEx(hook_);
        TerminateProcess(process_.get(), 0);
        WaitForSingleObject(process_.get(), kPatienceMs);
        FreeLibrary(probe_);
    }
    ProbedLauncher(const ProbedLauncher&) = delete;
    ProbedLauncher& operator=(const ProbedLauncher&) = delete;

private:
    HMODULE probe_ = nullptr;
    Win32Handle process_;
    HHOOK hook_ = nullptr;
};

TEST(DllSearchTest, DllPlantedBesideTheLauncherIsNeverLoaded) {
    const LauncherFolder folder;
    const std::string planted = folder.home() + "\\" + Narrow(kProbedDllName);
    ASSERT_TRUE(CopyFileA((BinDir() + "\\gui_planted.dll").c_str(), planted.c_str(), FALSE));
    // Windows takes the DLL its search finds first; Wine is told to do the same for this one,
    // rather than prefer its own.
    const EnvironmentValue overrides("WINEDLLOVERRIDES", "hid=n,b");
    const std::string report = folder.home() + "\\dll-probe.txt";
    {
        const ProbedLauncher launcher(folder.exe());
        ASSERT_TRUE(WaitUntil([&] { return Exists(report); })) << "the probe did not run before the first window";
    }
    wchar_t system[MAX_PATH];
    const std::wstring systemFolder(system, GetSystemDirectoryW(system, MAX_PATH));
    const std::string loaded = ReadText(report);
    EXPECT_FALSE(Exists(planted + ".loaded")) << "the planted DLL was loaded";
    EXPECT_EQ(CompareStringOrdinal(Widen(loaded).c_str(), -1, (systemFolder + L"\\" + kProbedDllName).c_str(), -1, TRUE),
              CSTR_EQUAL)
        << "loaded by name before the first window: " << loaded;
}

}  // namespace
