#include "ClientPatchSites.h"

void PatchSpan(PatchSpanBytes& span, const AddressBytes& address) {
    for (const ClientPatchSite& site : ClientPatchSites) {
        span[site.Offset - kPatchSpanOffset] = address[site.AddressPart - 1];
    }
}
