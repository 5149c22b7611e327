#pragma once
#include <optional>
#include <string>

#include "Resolver.h"

// A lookup of a host name, as Get IP address makes it (a numeric name at once, any other on a
// worker thread through the resolver lookups use, CurrentResolver), waited for up to `timeoutMs`: its outcome, or
// nothing when none came in time. For the one click, which has no window to answer meanwhile.
// The worker is never waited for past that: a slow name server may hold it, and the process may
// end under it. Raises ESocketException when WinSock cannot be loaded.
std::optional<ResolveOutcome> ResolveWithin(const std::string& hostName, unsigned long timeoutMs);
