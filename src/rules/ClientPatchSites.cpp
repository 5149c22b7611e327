/*
 * Writes an address into the span's sites and reads it back from the first group.
 */
#include "ClientPatchSites.h"

void PatchSpan(PatchSpanBytes& span, const AddressBytes& address) {
    for (const ClientPatchSite& site : ClientPatchSites) {
        // Site (2, 3) has span index 24 + 8 = 32 and takes address[2].
        span[site.Offset - kPatchSpanOffset] = address[site.AddressPart - 1];
    }
}

AddressBytes AddressInSpan(const PatchSpanBytes& span) {
    AddressBytes address{};
    for (int part = 1; part <= 4; ++part) address[part - 1] = span[PatchSite(1, part).Offset - kPatchSpanOffset];
    return address;
}
