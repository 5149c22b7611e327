#include "PendingLookup.h"

#include "SocketError.h"
#include "win32/Win32Handle.h"

namespace {

[[noreturn]] void ThrowCannotStart(const std::string& hostName, unsigned long error) {
    throw ESocketException(hostName + ": can't start DNS lookup, error #" + std::to_string(error));
}

}  // namespace

PendingLookup::PendingLookup(const std::string& hostName, HWND window, UINT message, WPARAM generation)
    : hostName_(hostName), resolver_(CurrentResolver()), window_(window), message_(message), generation_(generation) {}

std::shared_ptr<PendingLookup> PendingLookup::Start(const std::string& hostName, HWND window, UINT message,
                                                    WPARAM generation) {
    auto lookup = std::make_shared<PendingLookup>(hostName, window, message, generation);
    if (int error = lookup->winsock_.Error()) ThrowCannotStart(hostName, static_cast<unsigned long>(error));
    // The worker's own share keeps the lookup alive for it, whatever the socket does meanwhile.
    auto workerShare = std::make_unique<std::shared_ptr<PendingLookup>>(lookup);
    Win32Handle thread(CreateThread(nullptr, 0, Run, workerShare.get(), 0, nullptr));
    if (!thread.valid()) ThrowCannotStart(hostName, GetLastError());
    workerShare.release();  // now the worker's
    return lookup;
}

DWORD WINAPI PendingLookup::Run(void* share) {
    const std::unique_ptr<std::shared_ptr<PendingLookup>> lookup(static_cast<std::shared_ptr<PendingLookup>*>(share));
    // Nothing may escape a thread procedure; a resolver that fails outright counts as a failed lookup.
    ResolveOutcome outcome{WSANO_RECOVERY, {}};
    try {
        outcome = (*lookup)->resolver_((*lookup)->hostName_);
    } catch (...) {
    }
    (*lookup)->Complete(std::move(outcome));
    return 0;
}

void PendingLookup::Complete(ResolveOutcome outcome) noexcept {
    // Posting under the lock means Cancel, once it returns, has seen the last post: the socket may
    // then destroy its window without one arriving at a window that no longer exists.
    std::lock_guard guard(lock_);
    if (!window_) return;
    outcome_ = std::move(outcome);
    PostMessageW(window_, message_, generation_, 0);
}

void PendingLookup::Cancel() {
    std::lock_guard guard(lock_);
    window_ = nullptr;
}

ResolveOutcome PendingLookup::TakeOutcome() {
    std::lock_guard guard(lock_);
    return std::move(outcome_);
}
