#include "NameLookupFailure.h"

namespace {

// WinSock's codes for a lookup that found nothing.
constexpr uint16_t kHostNotFound = 11001;
constexpr uint16_t kTryAgain = 11002;
constexpr uint16_t kNoRecovery = 11003;
constexpr uint16_t kNoData = 11004;

}  // namespace

std::string LookupFailureWords(uint16_t error) {
    switch (error) {
        case kHostNotFound: return "the name is not known";
        case kTryAgain: return "no name server answered";
        case kNoRecovery: return "the name server failed";
        case kNoData: return "the name has no IPv4 address";
    }
    return "error " + std::to_string(error);
}

std::string LookupTimeoutWords(unsigned long waitedMs) {
    return "no answer came within " + std::to_string(waitedMs / 1000) + " seconds";
}

std::string NameLookupRefusal(const std::string& name, const std::string& why) {
    return "Could not look up " + name + ".\nThe server's address came from its domain name, so the one-click "
           "launch looks the name up first, and the lookup failed: " + why +
           ". Nothing was launched. Press Get IP address to look it up again, or Launch to play on the address shown.";
}
