/*
 * Puts into words why a server's name gave no usable address. The first three functions each
 * return a clause without a capital or a full stop. That form fits the why of NameLookupRefusal,
 * which sets it after "the lookup failed: " and closes the sentence itself.
 */
#include "NameLookupFailure.h"

#include "Joined.h"

namespace {

// WinSock's codes for a lookup that found nothing.
constexpr uint16_t kHostNotFound = 11001;
constexpr uint16_t kTryAgain = 11002;
constexpr uint16_t kNoRecovery = 11003;
constexpr uint16_t kNoData = 11004;

}  // namespace

std::string LookupFailureWords(uint16_t error) {
    // Null marks a code without words of its own, which is then shown by number: 10060 gives
    // "error 10060".
    const char* words = error == kHostNotFound ? "the name is not known"
                        : error == kTryAgain   ? "no name server answered"
                        : error == kNoRecovery ? "the name server failed"
                        : error == kNoData     ? "the name has no IPv4 address"
                                               : nullptr;
    return words ? words : Joined({"error ", std::to_string(error)});
}

std::string NoServerAddressWords(const std::string& address) {
    return Joined({"the name points to ", address, ", which is no server's address"});
}

std::string LookupTimeoutWords(unsigned long waitedMs) {
    // Whole seconds, rounded down: 2500 gives 2, and a wait under 1000 gives 0.
    return Joined({"no answer came within ", std::to_string(waitedMs / 1000), " seconds"});
}

std::string NameLookupRefusal(const std::string& name, const std::string& why) {
    return Joined({"Could not look up ", name,
                   ".\nThe server's address came from its domain name, so the one-click launch looks the name up "
                   "first, and the lookup failed: ",
                   why,
                   ". Nothing was launched. Press Get IP address to look it up again, or Launch to play on the "
                   "address shown."});
}
