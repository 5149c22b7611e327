#pragma once
#include <cstdint>
#include <string>

#include "rules/ClientPatchSites.h"
#include "win32/Win32Handle.h"

// The client opened to write its span, as the patch, the restore and a failed launch's undo do:
// for reading and writing, so that a read-only or running client fails here, before anything is
// written, and shared for reading only, so that nobody else writes while it is open.
struct ClientSpan {
    Win32Handle file;
    uint64_t size = 0;
    PatchSpanBytes bytes{};  // the span as it is now
};

// Opens the client and reads its size and span. Raises EInOutError when it cannot be opened or
// read, and "Read beyond end of file" when it is too short to hold every site.
ClientSpan OpenClientSpan(const std::string& clientPath);

// Writes `bytes` over the client's span in place, in one write, and flushes: the file keeps its
// size and every byte outside the span. Raises EInOutError.
void WriteClientSpan(const ClientSpan& client, const PatchSpanBytes& bytes);
