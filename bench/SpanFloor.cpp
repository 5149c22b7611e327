/*
 * Does the bare disk work of a patch as one chain of calls in which the first failure skips the
 * rest and is thrown.
 */
#include "SpanFloor.h"

#include <stdexcept>

#include "rules/ClientPatchSites.h"
#include "win32/Win32Handle.h"

void PatchSpanFloor(const std::string& clientPath) {
    Win32Handle file(CreateFileA(clientPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    PatchSpanBytes span{};
    OVERLAPPED at{};
    at.Offset = kPatchSpanOffset;
    DWORD done = 0;
    // A short read stops the chain before the write. The offset in `at` places both transfers, so
    // no seek is needed between them.
    bool ok = file.valid() && ReadFile(file.get(), span.data(), kPatchSpanLength, &done, &at) &&
              done == kPatchSpanLength && WriteFile(file.get(), span.data(), kPatchSpanLength, &done, &at) &&
              done == kPatchSpanLength && FlushFileBuffers(file.get());
    if (!ok) throw std::runtime_error("the bare span patch failed on " + clientPath + ", error " +
                                      std::to_string(GetLastError()));
}
