#include <gtest/gtest.h>

#include "AddressForm.h"
#include "GatedResolver.h"
#include "MessagePump.h"
#include "rules/ServerAddress.h"
#include "support/TestFiles.h"
#include "support/TestProcess.h"

namespace {

using Fields = std::array<std::string, 4>;

// A name under a reserved top-level domain, which no name server resolves.
constexpr const char* kNoSuchHost = "no-such-host.quillmarsh.invalid";
// Lookups of this name wait at a GatedResolver: a slow name server cannot be had here.
constexpr const char* kSlowName = "slow.quillmarsh.test";

const Fields kUntouched = {"9", "8", "7", "6"};

class Lookup : public ::testing::Test {
protected:
    void SetUp() override { form.SetAddressFields(kUntouched); }

    // Presses Get IP address and runs the message loop until the lookup's completion arrives.
    void LookUpAndWait(const std::string& name) {
        form.SetDomainName(name);
        const size_t before = form.Completions().size();
        form.Button3Click();
        ASSERT_TRUE(PumpMessagesUntil([&] { return form.Completions().size() > before; }))
            << "no completion arrived for " << name;
    }

    AddressForm form;
};

TEST_F(Lookup, NumericNameCompletesBeforeDnsLookupReturns) {
    const struct {
        const char* name;
        const char* dnsResult;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"  010.1.002.255 ", "10.1.2.255"},
        {"0.0.0.0", "0.0.0.0"},
    };
    for (const auto& c : cases) {
        form.SetDomainName(c.name);
        const size_t before = form.Completions().size();
        form.Button3Click();  // no message loop runs in between
        ASSERT_EQ(form.Completions().size(), before + 1) << '"' << c.name << "\" did not complete at once";
        EXPECT_EQ(form.Completions().back().error, 0) << c.name;
        EXPECT_EQ(form.Completions().back().dnsResult, c.dnsResult) << c.name;
        EXPECT_EQ(form.AddressFields(), AddressFieldsFromLookup(c.dnsResult, 0).parts) << c.name;
    }
}

TEST_F(Lookup, LocalhostResolvesThroughWinSock) {
    LookUpAndWait("localhost");
    EXPECT_EQ(form.Completions().back().error, 0);
    EXPECT_EQ(form.Completions().back().dnsResult, "127.0.0.1");
    EXPECT_EQ(form.AddressFields(), (Fields{"127", "0", "0", "1"}));
}

TEST_F(Lookup, OtherNamesCompleteOnlyThroughTheMessageLoop) {
    // 255.255.255.255 counts as no numeric host, so the resolver answers it like any name.
    for (const char* name : {"255.255.255.255", "localhost", "1.2.3", kNoSuchHost}) {
        form.SetDomainName(name);
        const size_t before = form.Completions().size();
        form.Button3Click();
        EXPECT_EQ(form.Completions().size(), before) << name << " completed before DnsLookup returned";
        ASSERT_TRUE(PumpMessagesUntil([&] { return form.Completions().size() > before; })) << name;
        EXPECT_EQ(form.Completions().back().threadId, GetCurrentThreadId()) << name;
    }
}

TEST_F(Lookup, NameThatDoesNotResolveGivesACodeAndZeroInEveryField) {
    LookUpAndWait(kNoSuchHost);
    EXPECT_NE(form.Completions().back().error, 0);
    EXPECT_EQ(form.Completions().back().dnsResult, "");
    EXPECT_EQ(form.AddressFields(), (Fields{"0", "0", "0", "0"}));
}

TEST_F(Lookup, AFailedLookupClearsTheResultOfAnEarlierOne) {
    LookUpAndWait("localhost");
    ASSERT_EQ(form.Completions().back().dnsResult, "127.0.0.1");
    LookUpAndWait(kNoSuchHost);
    EXPECT_EQ(form.Completions().back().dnsResult, "");
    EXPECT_EQ(form.AddressFields(), (Fields{"0", "0", "0", "0"}));
}

TEST_F(Lookup, EmptyNameRaisesAtOnceWithNoCompletion) {
    form.SetDomainName("");
    try {
        form.Button3Click();
        FAIL() << "an empty name raised nothing";
    } catch (const ESocketException& error) {
        EXPECT_STREQ(error.what(), "DNS lookup: invalid host name.");
    }
    DispatchQueuedMessages();
    EXPECT_TRUE(form.Completions().empty());
    EXPECT_EQ(form.AddressFields(), kUntouched);
}

TEST_F(Lookup, ASecondLookupCancelsThePendingOne) {
    // The first lookup is still at the resolver, or has ended with its completion queued but not
    // yet delivered. The second is numeric (completing at once), a real name, or one that does not
    // resolve.
    const struct {
        bool firstEnded;
        const char* name;
        Fields fields;
    } cases[] = {
        {false, "10.0.0.2", {"10", "0", "0", "2"}}, {false, "localhost", {"127", "0", "0", "1"}},
        {false, kNoSuchHost, {"0", "0", "0", "0"}}, {true, "10.0.0.2", {"10", "0", "0", "2"}},
        {true, "localhost", {"127", "0", "0", "1"}},
    };
    for (const auto& c : cases) {
        AddressForm fresh;
        GatedResolver slow(kSlowName, {0, "10.0.0.1"});
        fresh.SetDomainName(kSlowName);
        fresh.Button3Click();
        slow.WaitUntilEntered();
        if (c.firstEnded) {
            slow.Release();
            slow.WaitUntilWorkerEnded();
        }
        fresh.SetDomainName(c.name);
        fresh.Button3Click();
        ASSERT_TRUE(PumpMessagesUntil([&] { return !fresh.Completions().empty(); })) << c.name;

        // Once the first worker has ended, whatever it could post is queued.
        slow.Release();
        slow.WaitUntilWorkerEnded();
        DispatchQueuedMessages();
        const std::string which = std::string(c.firstEnded ? "ended" : "pending") + " first lookup, second " + c.name;
        ASSERT_EQ(fresh.Completions().size(), 1u) << which << ": the first lookup completed too";
        EXPECT_EQ(fresh.AddressFields(), c.fields) << which;
    }
}

struct MessageProbe {
    HWND window;
    LRESULT answered = 0;
};

DWORD WINAPI SendNullMessage(void* param) {
    auto* probe = static_cast<MessageProbe*>(param);
    DWORD_PTR result = 0;
    probe->answered = SendMessageTimeoutA(probe->window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result);
    return 0;
}

TEST_F(Lookup, WindowAnswersMessagesWhileALookupIsPending) {
    GatedResolver slow(kSlowName, {0, "192.168.0.10"});
    form.SetDomainName(kSlowName);
    form.Button3Click();  // returns with the worker held at the gate
    slow.WaitUntilEntered();

    // Another thread sends to the form's window; only this thread's message loop can answer.
    MessageProbe probe{form.Window()};
    Win32Handle sender(CreateThread(nullptr, 0, SendNullMessage, &probe, 0, nullptr));
    ASSERT_TRUE(sender.valid());
    ASSERT_TRUE(PumpMessagesUntil([&] { return WaitForSingleObject(sender.get(), 0) == WAIT_OBJECT_0; }, sender.get()));
    EXPECT_NE(probe.answered, 0) << "the window did not answer while the lookup was pending";
    EXPECT_TRUE(form.Completions().empty());
    EXPECT_EQ(form.AddressFields(), kUntouched) << "the fields changed before the lookup ended";

    slow.Release();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !form.Completions().empty(); }));
    EXPECT_EQ(form.AddressFields(), (Fields{"192", "168", "0", "10"}));
}

TEST(LookupLifetime, DestroyedSocketNeverDeliversItsPendingCompletion) {
    GatedResolver slow(kSlowName, {0, "10.0.0.1"});
    int delivered = 0;
    {
        TWSocket socket;
        socket.OnDnsLookupDone = [&](TWSocket*, uint16_t) { ++delivered; };
        socket.DnsLookup(kSlowName);
        slow.WaitUntilEntered();
    }
    slow.Release();
    slow.WaitUntilWorkerEnded();
    DispatchQueuedMessages();
    EXPECT_EQ(delivered, 0);
}

TEST(LookupLifetime, HandlerMayDestroyTheSocketAndStartNoMore) {
    auto socket = std::make_unique<TWSocket>();
    std::string seen;
    socket->OnDnsLookupDone = [&](TWSocket* sender, uint16_t) {
        seen = sender->DnsResult();
        socket.reset();
    };
    socket->DnsLookup("localhost");
    ASSERT_TRUE(PumpMessagesUntil([&] { return !socket; }));
    EXPECT_EQ(seen, "127.0.0.1");
}

TEST(LookupLifetime, ProgramEndsAtOnceWhileALookupIsPending) {
    for (const char* mode : {"destroyed", "released", "kept"}) {
        const StartedProcess probe = StartProcess(BinDir() + "\\lookup_exit_probe.exe", mode);
        const Win32Handle& process = probe.process;
        // A guard against a hang only: a probe that blocks on the held lookup never ends by itself.
        const bool ended = WaitForSingleObject(process.get(), 30000) == WAIT_OBJECT_0;
        if (!ended) TerminateProcess(process.get(), 1);
        ASSERT_TRUE(ended) << "the program hung at exit, mode " << mode;
        DWORD code = 1;
        GetExitCodeProcess(process.get(), &code);
        EXPECT_EQ(code, 0u) << "mode " << mode << " (3: the completion was delivered)";
    }
}

}  // namespace
