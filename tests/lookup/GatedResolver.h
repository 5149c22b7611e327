#pragma once
#include <memory>
#include <string>

#include "win32/Win32Handle.h"
#include "lookup/Resolver.h"

// Stands in for a slow name server, which the tests cannot have here: a lookup of `gatedName`
// waits inside the resolver until Release, then gives `answer`. Every other name goes to the real
// resolver. While it lives, it replaces the resolver of lookups started on this thread.
class GatedResolver {
public:
    GatedResolver(const std::string& gatedName, ResolveOutcome answer);
    ~GatedResolver();  // puts the real resolver back; a lookup still held at the gate stays held
    GatedResolver(const GatedResolver&) = delete;
    GatedResolver& operator=(const GatedResolver&) = delete;

    void WaitUntilEntered() const;  // a worker waits at the gate
    void Release() const;
    void WaitUntilWorkerEnded() const;  // after Release: the worker has posted its completion, or nothing

private:
    struct Gate;
    std::shared_ptr<Gate> gate_;
    Resolver previous_;
};
