// Two launchers at once: their writes never mix, and one launcher waiting for its game neither
// blocks the other nor stops answering. The test command never runs these again on failure: an
// intermittent failure here is the fault they exist to catch.
#include "LauncherTest.h"

#include <algorithm>
#include <iostream>

namespace {

class ConcurrentLaunchTest : public LauncherTest {
protected:
    // A second copy of the launcher beside the first, with a game folder and client of its own.
    struct Second {
        std::string exe, client, record;
    };
    Second MakeSecond() {
        const Second second{folder_.home() + "\\SecondLauncher.exe", folder_.home() + "\\second\\client.exe",
                            folder_.home() + "\\second-record.txt"};
        if (!CopyFileA(folder_.exe().c_str(), second.exe.c_str(), FALSE)) throw std::runtime_error("cannot copy the launcher");
        MakeFolder(folder_.home() + "\\second");
        CopyDemoClient(second.client);
        return second;
    }

    // Fills a launcher's window with a client and an address, ready for Launch.
    static void Fill(Launcher& launcher, const std::string& client, const std::string& lastPart) {
        launcher.WaitForWindow();
        launcher.SetField(IDC_LABELEDEDIT1, client);
        const std::string parts[] = {"10", "0", "0", lastPart};
        for (int p = 0; p < 4; ++p) launcher.SetField(kAddressFields[p], parts[p]);
        launcher.SetField(IDC_SPINEDIT1, "7");
        launcher.Settle();
    }
};

// Two launchers in one folder share config.ini; each launches its own client with its own values.
TEST_F(ConcurrentLaunchTest, TwoLaunchersLaunchingAtOnceLeaveOneWholeSetOfSettings) {
    const Second other = MakeSecond();
    CopyDemoClient(folder_.client());

    // Every value differs between the two sets.
    struct Set {
        std::string client, parts[4], domain, player;
    };
    const Set sets[2] = {{folder_.client(), {"10", "1", "1", "1"}, "one.example.org", "111"},
                         {other.client, {"20", "2", "2", "2"}, "two.example.org", "222"}};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        DeleteFileA(folder_.config().c_str());
        DeleteFileA(folder_.record().c_str());
        DeleteFileA(other.record.c_str());
        Launcher first(folder_.exe(), folder_.record());
        Launcher second(other.exe, other.record);
        Launcher* launchers[2] = {&first, &second};
        for (int i = 0; i < 2; ++i) {
            Launcher& launcher = *launchers[i];
            launcher.WaitForWindow();
            launcher.SetField(IDC_LABELEDEDIT1, sets[i].client);
            for (int p = 0; p < 4; ++p) launcher.SetField(kAddressFields[p], sets[i].parts[p]);
            launcher.SetField(IDC_LABELEDEDIT3, sets[i].domain);
            launcher.SetField(IDC_SPINEDIT1, sets[i].player);
            launcher.Settle();
        }
        Click(first.Control(IDC_BUTTON2));
        Click(second.Control(IDC_BUTTON2));
        ASSERT_TRUE(first.WaitForExit() && second.WaitForExit()) << "a launcher did not close";

        const std::string client = folder_.ConfigValue(kClientPathEntry);
        const auto saved = std::find_if(std::begin(sets), std::end(sets), [&](const Set& s) { return s.client == client; });
        ASSERT_NE(saved, std::end(sets)) << "config.ini holds no launcher's client: " << client;
        for (int p = 0; p < 4; ++p) EXPECT_EQ(folder_.ConfigValue(kAddressEntries[p]), saved->parts[p]);
        EXPECT_EQ(folder_.ConfigValue(kDomainNameEntry), saved->domain);
        EXPECT_EQ(folder_.ConfigValue(kPlayerIdEntry), saved->player);
        EXPECT_TRUE(WaitForRecord(folder_.record(), kPatienceMs) && WaitForRecord(other.record, kPatienceMs))
            << "both clients start";
        ASSERT_TRUE(WaitUntilEnded(folder_.client()) && WaitUntilEnded(other.client)) << "a client did not end";
    }
}


// The time a window took to answer a message sent to it, in milliseconds; nothing when it did not
// answer within a second.
std::optional<unsigned long> AnswerMs(HWND window) {
    const ULONGLONG sent = GetTickCount64();
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result)) return std::nullopt;
    return static_cast<unsigned long>(GetTickCount64() - sent);
}

// The first launcher starts a game that takes 15 seconds before it shows its window. Meanwhile a
// second launcher launches its own client at once, and both windows keep answering throughout.
TEST_F(ConcurrentLaunchTest, LauncherWaitingForASlowClientNeitherBlocksAnotherNorStopsAnswering) {
    const Second second = MakeSecond();
    CopyDemoClient(folder_.client());
    std::optional<Launcher> first;
    {
        // No record: the slow client shows its window, as a game does.
        const EnvironmentValue slow(kStartDelayVariable, "15000");
        first.emplace(folder_.exe(), "");
    }
    Launcher other(second.exe, second.record);
    Fill(*first, folder_.client(), "1");
    Fill(other, second.client, "2");
    const HWND windows[2] = {first->window(), other.window()};

    Click(first->Control(IDC_BUTTON2));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(windows[0]); })) << "the first launcher's window stays shown";
    Click(other.Control(IDC_BUTTON2));

    unsigned long longestMs = 0;
    bool secondLaunched = false;
    HWND slowClient = nullptr;
    const ULONGLONG deadline = GetTickCount64() + 60000;
    while (!first->WaitForExit(0) && GetTickCount64() < deadline) {
        for (HWND window : windows) {
            if (!IsWindow(window)) continue;  // a launcher that has ended
            const std::optional<unsigned long> answered = AnswerMs(window);
            if (!IsWindow(window)) continue;
            ASSERT_TRUE(answered) << (window == windows[0] ? "the first" : "the second")
                                  << " launcher's window did not answer within a second";
            longestMs = std::max(longestMs, *answered);
        }
        slowClient = FindWindowW(L"#32770", L"Vorthane demo client");
        if (!secondLaunched && WaitForRecord(second.record, 0)) {
            secondLaunched = true;
            EXPECT_FALSE(slowClient) << "the second launcher waited for the first one's game";
        }
        EXPECT_TRUE(!IsWindow(windows[0]) || !IsWindowVisible(windows[0])) << "the first launcher's window showed again";
        Sleep(50);
    }
    std::cout << "longest time a launcher's window took to answer: " << longestMs << " ms\n";
    RecordProperty("longest_answer_ms", static_cast<int>(longestMs));
    EXPECT_TRUE(secondLaunched) << "the second launcher did not launch while the first waited";
    EXPECT_TRUE(first->WaitForExit(0)) << "the first launcher did not end once its game was ready";
    EXPECT_TRUE(other.WaitForExit()) << "the second launcher did not end";

    // The slow game's window is up: close it.
    ASSERT_TRUE(WaitUntil([&] { return (slowClient = FindWindowW(L"#32770", L"Vorthane demo client")) != nullptr; }));
    PostMessageW(slowClient, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntilEnded(folder_.client()));
    EXPECT_TRUE(WaitUntilEnded(second.client));
}

// A lookup that ends while a launch waits for another launcher's lock leaves the address fields as
// the launch read them until the launch is over; refused, the window then shows the address the
// player looked up, so that the next Launch plays on it.
TEST_F(ConcurrentLaunchTest, LookupEndingWhileALaunchWaitsFillsTheFieldsOnceTheLaunchIsOver) {
    CopyDemoClient(folder_.client());
    Launcher& launcher = Open();
    Fill(launcher, folder_.client(), "1");
    launcher.SetField(IDC_LABELEDEDIT3, "localhost");  // resolved by a worker thread, in a moment
    launcher.Settle();
    const LockHolder other;

    // Handled in turn: the lookup starts, then the launch waits for the lock while the lookup ends.
    Click(launcher.Control(IDC_BUTTON3));
    Click(launcher.Control(IDC_BUTTON2));

    const ShownMessage message = launcher.WaitForMessage();
    EXPECT_EQ(message.text, "Another launcher is launching the game. Wait until it has finished, then press Launch again.");
    Dismiss(message);
    const char* parts[] = {"127", "0", "0", "1"};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(launcher.Field(kAddressFields[p]), parts[p]) << "address part " << p + 1;
}

}  // namespace
