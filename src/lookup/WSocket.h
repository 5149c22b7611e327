#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "SocketError.h"

// The launcher's asynchronous IPv4 host-name lookup. Created and used on the GUI thread; the
// completion arrives through that thread's message loop, never concurrently with a handler.
class TWSocket {
public:
    // sender, then the lookup's error code (0: success, otherwise a WinSock error number).
    using DnsLookupDoneEvent = std::function<void(TWSocket* sender, uint16_t error)>;

    TWSocket();
    ~TWSocket();  // drops a pending lookup: its completion is never delivered
    TWSocket(const TWSocket&) = delete;
    TWSocket& operator=(const TWSocket&) = delete;

    // Starts a lookup, cancelling a pending one first, and clears DnsResult. An empty name raises
    // ESocketException("DNS lookup: invalid host name.") with no completion. A dotted numeric
    // IPv4 name completes before this returns. A lookup that cannot be started raises
    // ESocketException("<name>: can't start DNS lookup, error #<code>").
    void DnsLookup(const std::string& hostName);

    // The first IPv4 address found, in dotted-decimal form; empty until a lookup succeeds.
    const std::string& DnsResult() const;

    DnsLookupDoneEvent OnDnsLookupDone;

    // Receives the text of an error that escapes OnDnsLookupDone, which runs from the message
    // loop where no caller could catch it: the application reports it as any escaping error.
    std::function<void(const std::string& errorText)> OnError;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
