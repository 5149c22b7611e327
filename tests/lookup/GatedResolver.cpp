#include "GatedResolver.h"

#include <stdexcept>

namespace {

// A guard against a hang, not a measure of speed: a broken lookup fails the test instead.
constexpr DWORD kHangGuardMs = 30000;

void WaitFor(HANDLE handle, const char* what) {
    if (WaitForSingleObject(handle, kHangGuardMs) != WAIT_OBJECT_0)
        throw std::runtime_error(std::string("gated lookup: gave up waiting until ") + what);
}

}  // namespace

struct GatedResolver::Gate {
    Gate(const std::string& name, ResolveOutcome answer) : name(name), answer(std::move(answer)) {}

    std::string name;
    ResolveOutcome answer;
    Win32Handle entered{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    Win32Handle released{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    Win32Handle worker;  // set by the worker before `entered`

    ResolveOutcome Resolve(const std::string& hostName) {
        if (hostName != name) return ResolveIPv4(hostName);
        HANDLE self = nullptr;
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &self, SYNCHRONIZE, FALSE, 0);
        worker = Win32Handle(self);
        SetEvent(entered.get());
        WaitForSingleObject(released.get(), INFINITE);
        return answer;
    }
};

GatedResolver::GatedResolver(const std::string& gatedName, ResolveOutcome answer)
    : gate_(std::make_shared<Gate>(gatedName, std::move(answer))) {
    // The worker's copy of the resolver shares the gate, which thus outlives this object for it.
    previous_ = ReplaceResolver([gate = gate_](const std::string& hostName) { return gate->Resolve(hostName); });
}

GatedResolver::~GatedResolver() { ReplaceResolver(std::move(previous_)); }

void GatedResolver::WaitUntilEntered() const { WaitFor(gate_->entered.get(), "a worker reached the gate"); }

void GatedResolver::Release() const { SetEvent(gate_->released.get()); }

void GatedResolver::WaitUntilWorkerEnded() const {
    WaitUntilEntered();
    WaitFor(gate_->worker.get(), "the released worker ended");
}
