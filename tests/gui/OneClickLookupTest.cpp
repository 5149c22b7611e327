// The one click follows the server's name: where the address came from the domain name, /launch
// and a server's shortcut look the name up first and launch to where it points now; where the
// lookup fails, nothing launches. The names live in the run's own hosts file, which the test
// command puts in the place of the machine's for the Wine tests alone (QUILLMARSH_HOSTS), and
// which these tests rewrite in place, in turns.
#include "LauncherTest.h"

#include <cstdlib>

#include "StopAtChange.h"
#include "win32/WidePath.h"

namespace {

constexpr const char* kName = "moving.quillmarsh.test";
constexpr ConfigEntry kFromNameEntry{"Quillmarsh Launcher", "Address looked up from the domain name"};
constexpr ConfigEntry kFirstServerEntry{"Quillmarsh Launcher", "Server 1"};

class OneClickLookupTest : public LauncherTest {
protected:
    void SetUp() override {
        const char* hosts = std::getenv("QUILLMARSH_HOSTS");
        if (!hosts) GTEST_SKIP() << "no hosts file of the run's own: the test command makes one";
        hosts_ = hosts;
        // The last launch went to 10.0.0.1, where the name pointed then, for player 1234.
        PrepareLastLaunch(folder_, kName, "1234");
        folder_.SetConfig(kFromNameEntry, "yes");
        folder_.SetConfig(kFirstServerEntry, std::string("10.0.0.1 1234 ") + kName);
        client_ = ReadBytes(folder_.client());
    }
    void TearDown() override {
        if (!hosts_.empty()) PointName("");
    }

    // Rewrites the hosts file in place (the name server reads the file the test command mounted,
    // so it is never replaced), the name pointing at `address`, or nowhere when it is empty.
    void PointName(const std::string& address) const {
        std::string text = "127.0.0.1\tlocalhost\n::1\tlocalhost\n";
        if (!address.empty()) text += address + "\t" + kName + "\n";
        WriteText(hosts_, text);
    }

    // Runs `arguments` until the launcher ends by itself: what the client it started found.
    std::optional<std::string> LaunchWithoutAWindow(const std::string& arguments) {
        Launcher launcher(folder_, arguments);
        EXPECT_TRUE(launcher.WaitForExit()) << "the launcher did not end";
        EXPECT_EQ(launcher.ExitCode(), 0u);
        const std::optional<std::string> found = WaitForRecord(folder_.record(), kPatienceMs);
        EXPECT_TRUE(WaitUntilEnded(folder_.client()));
        return found;
    }

    std::string hosts_;
    std::vector<uint8_t> client_;
};

// The name moved to another address: the one click launches there and saves it as the server's.
TEST_F(OneClickLookupTest, OneClickLaunchesToWhereTheNamePointsNow) {
    for (const bool shortcut : {false, true}) {
        SCOPED_TRACE(shortcut ? "a server's shortcut" : "a plain /launch");
        const std::string address = shortcut ? "10.8.8.8" : "10.7.7.7";
        PointName(address);
        DeleteFileA(folder_.record().c_str());
        const std::optional<std::string> found =
            LaunchWithoutAWindow(shortcut ? std::string("/launch 10.0.0.1 1234 ") + kName : "/launch");
        ASSERT_TRUE(found) << "the client did not start";
        EXPECT_EQ(RecordValue(*found, "sites"), address + " " + address + " " + address);
        EXPECT_EQ(folder_.ConfigValue(kAddressEntries[1]), shortcut ? "8" : "7") << "the address found is saved";
        EXPECT_EQ(folder_.ConfigValue(kFromNameEntry), "yes");
        EXPECT_EQ(folder_.ConfigValue(kFirstServerEntry), address + " 1234 " + kName) << "as the server's address";
        EXPECT_EQ(folder_.ConfigValue({"Quillmarsh Launcher", "Server 2"}), "(none)") << "one server, not two";
    }
}

// Where the name no longer resolves, or points to no server's address (0.0.0.0, where a name is
// parked by its owner), nothing launches, neither to the old address nor to the one found: the
// window opens with that server at the address a lookup last found for the name, names the name
// and why, and nothing has changed. A server's shortcut made before its name moved names an older
// address than the launcher last found.
TEST_F(OneClickLookupTest, NameThatNoLongerPointsToAServerLaunchesNothing) {
    const std::string config = ReadText(folder_.config());
    const struct {
        const char* address;  // where the name points, or nowhere
        const char* why;
    } cases[] = {
        {"", "the lookup failed: "},
        {"0.0.0.0", "the lookup failed: the name points to 0.0.0.0, which is no server's address."},
        {"255.255.255.255", "the lookup failed: the name points to 255.255.255.255, which is no server's address."},
    };
    for (const auto& c : cases) {
        PointName(c.address);
        for (const char* arguments : {"/launch", "/launch 10.0.0.5 1234 moving.quillmarsh.test"}) {
            SCOPED_TRACE(std::string(arguments) + ", the name at \"" + c.address + '"');
            Launcher launcher(folder_, arguments);
            launcher.WaitForWindow();
            const ShownMessage message = launcher.WaitForMessage();
            EXPECT_EQ(message.text.find(std::string("Could not look up ") + kName + ".\n"), 0u) << message.text;
            EXPECT_NE(message.text.find(c.why), std::string::npos) << message.text;
            Dismiss(message);
            const char* parts[] = {"10", "0", "0", "1"};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(launcher.Field(kAddressFields[i]), parts[i]) << "the address last found";
            EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT3), kName);
            EXPECT_EQ(launcher.Field(IDC_SPINEDIT1), "1234");
            CloseChangingNothing(launcher, config, client_);
        }
    }
}

// A name server that never answers: the one click gives up after its 5 seconds, opens the window
// with the reason, and changes nothing. (The tests' build of the launcher stands in a name server
// that never answers; the machine's cannot be made so.)
TEST_F(OneClickLookupTest, LookupWithoutAnAnswerGivesUpAfterItsTime) {
    ASSERT_TRUE(CopyFileW(WidePath(BinDir() + "\\launcher_stopping.exe").c_str(), WidePath(folder_.exe()).c_str(), FALSE));
    const EnvironmentValue silent(kSilentNameServerVariable, "1");
    const std::string config = ReadText(folder_.config());
    const ULONGLONG started = GetTickCount64();
    Launcher launcher(folder_, "/launch");
    const ShownMessage message = launcher.WaitForMessage();
    const ULONGLONG waited = GetTickCount64() - started;
    EXPECT_NE(message.text.find("the lookup failed: no answer came within 5 seconds."), std::string::npos)
        << message.text;
    EXPECT_GE(waited, 5000u) << "it gave up before its time";
    EXPECT_LT(waited, 5000u + kPatienceMs) << "it did not give up";
    Dismiss(message);
    launcher.WaitForWindow();
    CloseChangingNothing(launcher, config, client_);
}

// An address typed by hand (or edited after the lookup) is launched as saved: no lookup.
TEST_F(OneClickLookupTest, AddressTypedByHandIsLaunchedAsSaved) {
    folder_.SetConfig(kFromNameEntry, "no");
    folder_.SetConfig(kFirstServerEntry, "10.0.0.1 1234");
    PointName("10.7.7.7");
    for (const char* arguments : {"/launch", "/launch 10.0.0.1 1234"}) {
        SCOPED_TRACE(arguments);
        DeleteFileA(folder_.record().c_str());
        const std::optional<std::string> found = LaunchWithoutAWindow(arguments);
        ASSERT_TRUE(found) << "the client did not start";
        EXPECT_EQ(RecordValue(*found, "sites"), "10.0.0.1 10.0.0.1 10.0.0.1");
        EXPECT_EQ(folder_.ConfigValue(kFromNameEntry), "no");
    }
}

}  // namespace
