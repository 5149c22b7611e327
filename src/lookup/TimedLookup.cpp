/*
 * Resolves a host name within a time limit for a caller that blocks. A numeric name is answered at
 * once; otherwise a worker runs the resolver, stores the outcome in a shared TimedLookup and sets
 * its event, on which the caller waits. Both hold a share, so a caller that gives up leaves the
 * worker a live object to write to.
 */
#include "TimedLookup.h"

#include <windows.h>

#include <memory>

#include "WinSockSession.h"
#include "rules/NumericHost.h"
#include "rules/ServerAddress.h"
#include "win32/Win32Handle.h"

namespace {

// What the caller and the worker share; whichever ends last frees it.
struct TimedLookup {
    std::string hostName;
    Resolver resolver = CurrentResolver();
    Win32Handle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    ResolveOutcome outcome{WSANO_RECOVERY, {}};  // a resolver that fails outright counts as a failed lookup
    // Starts WinSock as the struct is built, so LoadWinSock must come before make_shared.
    WinSockSession winsock;
};

DWORD WINAPI Run(void* share) {
    const std::unique_ptr<std::shared_ptr<TimedLookup>> lookup(static_cast<std::shared_ptr<TimedLookup>*>(share));
    try {
        (*lookup)->outcome = (*lookup)->resolver((*lookup)->hostName);
    } catch (...) {
        // Nothing may escape a thread procedure.
    }
    // Set after a failure too, or the caller would wait out the whole timeout.
    SetEvent((*lookup)->done.get());
    return 0;
}

}  // namespace

std::optional<ResolveOutcome> ResolveWithin(const std::string& hostName, unsigned long timeoutMs) {
    if (const std::optional<AddressBytes> numeric = NumericHostAddress(hostName)) return ResolveOutcome{0, DottedAddress(*numeric)};
    LoadWinSock();
    auto lookup = std::make_shared<TimedLookup>();
    lookup->hostName = hostName;
    if (const int error = lookup->winsock.Error()) return ResolveOutcome{static_cast<uint16_t>(error), {}};
    if (!lookup->done.valid()) return ResolveOutcome{WSANO_RECOVERY, {}};
    auto workerShare = std::make_unique<std::shared_ptr<TimedLookup>>(lookup);
    const Win32Handle thread(CreateThread(nullptr, 0, Run, workerShare.get(), 0, nullptr));
    if (!thread.valid()) return ResolveOutcome{WSANO_RECOVERY, {}};
    workerShare.release();  // now the worker's
    // After a timeout the outcome must stay unread: the worker may still be writing it.
    if (WaitForSingleObject(lookup->done.get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
    return lookup->outcome;
}
