#pragma once
#include <windows.h>

#include <memory>
#include <mutex>
#include <string>

#include "Resolver.h"
#include "WinSockSession.h"

// One name lookup running on its own worker thread, shared by the socket that started it and the
// worker. When it ends, the worker posts `message` with the lookup's generation to the socket's
// window, unless the socket cancelled it first. The worker is never waited for: a slow name server
// can hold it as long as it likes, and the process may end under it.
class PendingLookup {
public:
    // Starts the worker. Raises ESocketException("<name>: can't start DNS lookup, error #<n>") when
    // WinSock or the thread cannot be started.
    static std::shared_ptr<PendingLookup> Start(const std::string& hostName, HWND window, UINT message,
                                                WPARAM generation);

    // The worker posts nothing from now on. The caller drops its share; the worker frees the rest.
    void Cancel();

    // The outcome, once the completion message has arrived.
    ResolveOutcome TakeOutcome();

    PendingLookup(const std::string& hostName, HWND window, UINT message, WPARAM generation);

private:
    static DWORD WINAPI Run(void* lookup);
    void Complete(ResolveOutcome outcome) noexcept;

    WinSockSession winsock_;
    const std::string hostName_;
    const Resolver resolver_;
    std::mutex lock_;  // guards window_ and outcome_ between the GUI thread and the worker
    HWND window_;
    const UINT message_;
    const WPARAM generation_;
    ResolveOutcome outcome_;
};
