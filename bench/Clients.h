#pragma once
#include <cstdint>
#include <string>

#include "support/TestFiles.h"

// The client sizes the figures compare: about the demo client as built, a typical client and a large one.
struct ClientSize {
    const char* label;
    const char* fileName;  // ends in client.exe, as the launcher requires
    uint64_t bytes;
};
inline constexpr ClientSize kSmallClient{"300 KB", "small-client.exe", 300 * 1024};
inline constexpr ClientSize kMediumClient{"64 MB", "medium-client.exe", 64ull << 20};
inline constexpr ClientSize kLargeClient{"512 MB", "large-client.exe", 512ull << 20};
inline constexpr ClientSize kClientSizes[] = {kSmallClient, kMediumClient, kLargeClient};

// One client of each size in a folder of their own: copies of the demo client followed by zeros up
// to the size, every byte written (a sparse file behaves apart: on ext4 under Wine, starting a
// sparse 512 MB exe just after a flushed write to it takes longer, where a written one does not).
// The patch sites lie in the built client's padding, so every copy holds them and still runs.
class TestClients {
public:
    TestClients();
    std::string path(const ClientSize& size) const { return dir_ / size.fileName; }

private:
    TempDir dir_;
};
