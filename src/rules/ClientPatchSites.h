#pragma once
#include <array>
#include <cstdint>

using AddressBytes = std::array<uint8_t, 4>;  // the server's IPv4 address, part 1 first

// One byte of the client executable that receives one address part.
struct ClientPatchSite {
    int AddressPart;  // 1 ... 4
    uint32_t Offset;  // file offset, not a memory address
};

// All sites lie in one short span of the file, so a patch reads and writes only that span.
inline constexpr uint32_t kPatchSpanOffset = 205316;
inline constexpr uint32_t kPatchSpanLength = 205376 - kPatchSpanOffset + 1;
using PatchSpanBytes = std::array<uint8_t, kPatchSpanLength>;

// A client must be longer than the offset of its last site to hold every site.
inline constexpr uint64_t kMinClientSize = 205376 + 1;

constexpr ClientPatchSite PatchSite(int group, int part) {
    return {part, kPatchSpanOffset + 24 * (group - 1) + 4 * (part - 1)};
}

// The twelve sites, in the order they are written: three groups of four, 24 bytes apart,
// the parts of a group 4 bytes apart.
inline constexpr std::array<ClientPatchSite, 12> ClientPatchSites = {
    PatchSite(1, 1), PatchSite(1, 2), PatchSite(1, 3), PatchSite(1, 4),
    PatchSite(2, 1), PatchSite(2, 2), PatchSite(2, 3), PatchSite(2, 4),
    PatchSite(3, 1), PatchSite(3, 2), PatchSite(3, 3), PatchSite(3, 4),
};

// Sets the twelve site bytes inside a copy of the span; every other byte keeps its value.
void PatchSpan(PatchSpanBytes& span, const AddressBytes& address);

// The address the span's first group of sites holds: what a client holding it contacts.
AddressBytes AddressInSpan(const PatchSpanBytes& span);
