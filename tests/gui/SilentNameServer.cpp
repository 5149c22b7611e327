// The tests' build of the launcher: where kSilentNameServerVariable is set, every name lookup waits
// for an answer that never comes, as from a name server that does not answer. The machine's own
// cannot be made so silent here; the shipped launcher has no such switch.
#include <windows.h>

#include "StopAtChange.h"
#include "lookup/Resolver.h"

namespace {

ResolveOutcome NoAnswer(const std::string&) {
    Sleep(INFINITE);
    return {};
}

// Put in place before the launcher's entry runs, on its main thread.
const bool silent = [] {
    if (GetEnvironmentVariableA(kSilentNameServerVariable, nullptr, 0) > 0) ReplaceResolver(NoAnswer);
    return true;
}();

}  // namespace
