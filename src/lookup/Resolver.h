#pragma once
#include <cstdint>
#include <functional>
#include <string>

// What a blocking IPv4 name resolution gives: a WinSock error code (0 on success) and the first
// address in dotted-decimal form.
struct ResolveOutcome {
    uint16_t error = 0;
    std::string address;
};

// Resolves a name, blocking the calling thread; lookups run one on their own worker thread.
using Resolver = std::function<ResolveOutcome(const std::string& hostName)>;

// The machine's resolver: getaddrinfo for IPv4. WinSock must be started on the calling thread's behalf.
ResolveOutcome ResolveIPv4(const std::string& hostName);

// The resolver new lookups use, ResolveIPv4 unless replaced.
const Resolver& CurrentResolver();

// A seam for tests, which cannot make the real name server slow: lookups started afterwards use
// `resolver`. Returns the one it replaces. GUI thread only.
Resolver ReplaceResolver(Resolver resolver);
