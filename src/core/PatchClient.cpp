#include "PatchClient.h"

#include "ClientSpan.h"
#include "OriginalClient.h"

void PatchClient(const std::string& clientPath, const AddressBytes& address, const BeforeClientWrite& beforeWrite) {
    const ClientSpan client = OpenClientSpan(clientPath);
    PatchSpanBytes patched = client.bytes;
    PatchSpan(patched, address);
    // On disk before the client is touched: whatever happens next, the original can come back.
    KeepOriginal(clientPath, client, patched);
    if (beforeWrite) beforeWrite(client.bytes, patched);
    WriteClientSpan(client, patched);
}
