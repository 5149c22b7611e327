// A program that ends while a lookup is pending, for the exit test. The lookup waits at a gate
// that stands in for a slow name server. Its completion must never be delivered.
#include <cstring>

#include "GatedResolver.h"
#include "lookup/WSocket.h"

namespace {

constexpr const char* kSlowName = "slow.quillmarsh.test";

void NeverDelivered(TWSocket*, uint16_t) { ExitProcess(3); }

}  // namespace

// The argument says how the program ends: "destroyed" destroys the socket and returns while the
// worker is held; "released" also lets the worker go just before returning, so it finishes while
// the process ends; "kept" returns with the socket never destroyed, as a leaked window would.
int main(int argc, char** argv) {
    if (argc != 2) return 2;
    GatedResolver slow(kSlowName, {0, "10.0.0.1"});
    if (std::strcmp(argv[1], "kept") == 0) {
        auto* socket = new TWSocket;
        socket->OnDnsLookupDone = NeverDelivered;
        socket->DnsLookup(kSlowName);
        slow.WaitUntilEntered();
        slow.Release();
        return 0;
    }
    {
        TWSocket socket;
        socket.OnDnsLookupDone = NeverDelivered;
        socket.DnsLookup(kSlowName);
        slow.WaitUntilEntered();
    }
    if (std::strcmp(argv[1], "released") == 0) slow.Release();
    return 0;
}
