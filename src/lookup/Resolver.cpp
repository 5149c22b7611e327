/*
 * Turns a host name into the first IPv4 address the system gives for it, and holds the one
 * replaceable resolver that lookups start with. The blocking call goes through the loaded WinSock
 * table, so LoadWinSock must have run and a WinSockSession must be open before it. WinSock
 * failures come back as codes in the outcome.
 */
#include "Resolver.h"

#include <cstring>
#include <utility>

#include "WinSock.h"
#include "rules/ServerAddress.h"
#include "win32/Text.h"

namespace {

// The list getaddrinfo gives, freed on every path.
class AddressInfoList {
public:
    explicit AddressInfoList(ADDRINFOW* list) : list_(list) {}
    ~AddressInfoList() { WinSock().FreeAddrInfo(list_); }
    AddressInfoList(const AddressInfoList&) = delete;
    AddressInfoList& operator=(const AddressInfoList&) = delete;
    const ADDRINFOW* get() const { return list_; }

private:
    ADDRINFOW* list_;
};

Resolver& ActiveResolver() {
    // Each lookup copies this when it is created, so a later replacement does not reach a running
    // worker.
    static Resolver resolver = ResolveIPv4;
    return resolver;
}

}  // namespace

ResolveOutcome ResolveIPv4(const std::string& hostName) {
    ADDRINFOW hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address rather than one per socket type
    ADDRINFOW* found = nullptr;
    if (int error = WinSock().GetAddrInfo(Widen(hostName).c_str(), nullptr, &hints, &found)) {
        return {static_cast<uint16_t>(error), {}};
    }
    AddressInfoList list(found);
    for (const ADDRINFOW* entry = list.get(); entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addrlen < sizeof(sockaddr_in)) continue;
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        AddressBytes address;
        std::memcpy(address.data(), &ipv4->sin_addr, address.size());  // network order: part 1 first
        return {0, DottedAddress(address)};
    }
    // A list without a usable IPv4 entry still needs a non-zero code, because callers take 0 to
    // mean that an address is present.
    return {WSANO_DATA, {}};
}

const Resolver& CurrentResolver() { return ActiveResolver(); }

Resolver ReplaceResolver(Resolver resolver) { return std::exchange(ActiveResolver(), std::move(resolver)); }
