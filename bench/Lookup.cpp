// Figure 5: a numeric name completes inside DnsLookup; and while a lookup that never answers is
// pending, the window that started it still answers messages at once. The resolver seam holds the
// lookup (no real name server can be made to hang here); the window is the lookup tests' stand-in
// for the main window, with the real TWSocket, on this thread's message loop.
#include <stdexcept>
#include <vector>

#include "../tests/lookup/AddressForm.h"
#include "../tests/lookup/GatedResolver.h"
#include "../tests/lookup/MessagePump.h"
#include "Figures.h"
#include "Stats.h"
#include "Stopwatch.h"

namespace {

constexpr const char* kNeverAnswers = "never-answers.quillmarsh.test";
constexpr UINT kPatienceMs = 1000;  // an unanswered message counts as this long

struct ResponseProbe {
    HWND window;
    int tries;
    std::vector<double> ms;
};

// Another thread sends WM_NULL, as another program would; only the window's thread can answer it.
DWORD WINAPI SendNullMessages(void* param) {
    auto* probe = static_cast<ResponseProbe*>(param);
    for (int attempt = 0; attempt < probe->tries; ++attempt) {
        DWORD_PTR result = 0;
        Stopwatch watch;
        const bool answered = SendMessageTimeoutA(probe->window, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &result);
        probe->ms.push_back(answered ? watch.ElapsedMs() : kPatienceMs);
        Sleep(1);
    }
    return 0;
}

// The response times of the form's window to `tries` messages, while this thread runs its loop.
std::vector<double> ResponseTimes(const AddressForm& form, int tries) {
    ResponseProbe probe{form.Window(), tries, {}};
    Win32Handle sender(CreateThread(nullptr, 0, SendNullMessages, &probe, 0, nullptr));
    if (!sender.valid()) throw std::runtime_error("cannot start the sending thread");
    const auto senderDone = [&] { return WaitForSingleObject(sender.get(), 0) == WAIT_OBJECT_0; };
    if (!PumpMessagesUntil(senderDone, sender.get())) throw std::runtime_error("the sending thread did not finish");
    return probe.ms;
}

void NumericNameCompletesInside(Results& results, AddressForm& form) {
    form.SetDomainName("127.0.0.1");
    const size_t before = form.Completions().size();
    Stopwatch watch;
    form.Button3Click();  // no message loop runs until it returns
    const double ms = watch.ElapsedMs();
    const bool inside = form.Completions().size() == before + 1 && form.Completions().back().dnsResult == "127.0.0.1";
    results.Check("a numeric name (127.0.0.1) completes before DnsLookup returns", inside,
                  (inside ? "completed inside the call, which took " : "did not complete inside the call, which took ") +
                      Format({ms, "ms"}));
    DispatchQueuedMessages();
}

}  // namespace

void MeasureLookup(Results& results, const Plan& plan, const TestClients&) {
    AddressForm form;
    NumericNameCompletesInside(results, form);

    const std::vector<double> idle = ResponseTimes(form, plan.responseTries);
    GatedResolver gate(kNeverAnswers, {0, "10.0.0.1"});
    form.SetDomainName(kNeverAnswers);
    const size_t before = form.Completions().size();
    form.Button3Click();
    gate.WaitUntilEntered();
    const std::vector<double> pending = ResponseTimes(form, plan.responseTries);
    const bool heldThroughout = form.Completions().size() == before;
    gate.Release();  // lets the worker end before the process does
    PumpMessagesUntil([&] { return form.Completions().size() > before; });

    const std::string tries = std::to_string(plan.responseTries);
    results.Limit("window answers WM_NULL while a lookup is pending, 99th percentile of " + tries +
                      " (floor: no lookup pending)",
                  {Percentile(pending, 99), "ms"}, {Percentile(idle, 99), "ms"}, {50, "ms"});
    results.Check("the lookup stayed pending while the window answered", heldThroughout,
                  heldThroughout ? "no completion arrived" : "a completion arrived");
}
