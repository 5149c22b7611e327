/*
 * Makes one runnable client per size by copying the demo client and padding the copy in place.
 */
#include "Clients.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "win32/Win32Handle.h"

namespace {

void AppendZerosUpTo(const std::string& path, uint64_t size) {
    // Append access puts each write at the end of the file, so no seek is needed.
    Win32Handle file(CreateFileA(path.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER current{};
    if (!file.valid() || !GetFileSizeEx(file.get(), &current)) throw std::runtime_error("cannot open " + path);
    const std::vector<char> zeros(16 << 20);
    // The subtraction is unsigned, so the copy must not already exceed `size`. A 300 KB copy grown
    // to 64 MB takes four writes, the last 300 KB short of 16 MB.
    for (uint64_t left = size - static_cast<uint64_t>(current.QuadPart); left > 0;) {
        const DWORD chunk = static_cast<DWORD>(std::min<uint64_t>(left, zeros.size()));
        DWORD written = 0;
        if (!WriteFile(file.get(), zeros.data(), chunk, &written, nullptr) || written != chunk)
            throw std::runtime_error("cannot extend " + path + ", error " + std::to_string(GetLastError()));
        left -= chunk;
    }
    FlushFileBuffers(file.get());
}

}  // namespace

TestClients::TestClients() {
    for (const ClientSize& size : kClientSizes) {
        CopyDemoClient(path(size));
        AppendZerosUpTo(path(size), size.bytes);
    }
}
