#include <gtest/gtest.h>

#include "support/Poll.h"
#include "support/TestFiles.h"
#include "support/TestProcess.h"
#include "win32/StartProcess.h"
#include "win32/Text.h"

namespace {

struct WindowSearch {
    std::wstring program;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    Win32Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    wchar_t image[MAX_PATH];
    DWORD length = MAX_PATH;
    if (IsWindowVisible(window) && process.valid() && QueryFullProcessImageNameW(process.get(), 0, image, &length) &&
        CompareStringOrdinal(image, static_cast<int>(length), search.program.c_str(), -1, TRUE) == CSTR_EQUAL) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of a process that runs the program at `program`, or null.
HWND ShownWindowOf(const std::string& program) {
    WindowSearch search{Widen(program), nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The launcher closes once the client it started is ready for input, so that its closing does not
// slow the client's start. This demo client sleeps three seconds before it makes its first window
// (a message box), as a game slow to start does: the wait lasts at least that long, and ends while
// the client waits in its box. (The box need not be shown yet by then: Wine counts a program as
// ready at its first look for input, which it may make while it creates the box.)
TEST(StartProgramTest, WaitUntilReadyWaitsUntilTheProgramLooksForInput) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    CopyDemoClient(client);
    StartedProgram started;
    const ULONGLONG before = GetTickCount64();
    {
        const EnvironmentValue slow(kStartDelayVariable, "3000");
        started = StartProgram(client);
    }
    ASSERT_EQ(started.error, 0u);

    WaitUntilReady(started.process.get(), 30000);

    EXPECT_GE(GetTickCount64() - before, 3000u) << "the wait ended before the program looked for input";
    EXPECT_EQ(WaitForSingleObject(started.process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the program should be waiting in its box";
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = ShownWindowOf(client)) != nullptr; })) << "no box showed";
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntilEnded(client));
}

// A console program never waits for input: the launcher does not wait for one, however long it
// runs. With no limit to the wait, this one ends (and records) only after 20 seconds.
TEST(StartProgramTest, WaitUntilReadyDoesNotWaitForAConsoleProgram) {
    TempDir dir;
    const std::string client = dir / "client.exe";
    const std::string record = dir / "record.txt";
    ASSERT_TRUE(CopyFileA((BinDir() + "\\console_client.exe").c_str(), client.c_str(), FALSE));
    StartedProgram started;
    {
        const EnvironmentValue recording(kRecordVariable, record);
        const EnvironmentValue slow(kStartDelayVariable, "20000");
        started = StartProgram(client);
    }
    ASSERT_EQ(started.error, 0u);

    WaitUntilReady(started.process.get(), INFINITE);

    EXPECT_EQ(WaitForSingleObject(started.process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the wait lasted until the console program ended";
    EXPECT_FALSE(Exists(record));
    TerminateProcess(started.process.get(), 0);
    WaitForSingleObject(started.process.get(), kPatienceMs);
}

}  // namespace
