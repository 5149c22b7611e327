#include "ClientSpan.h"

#include "rules/RunErrors.h"
#include "win32/FileIo.h"

// The client is the player's only copy, so it is never truncated or re-created: the span that
// holds all twelve sites (61 bytes, inside one disk sector) is read, changed and written back
// in one write. A failure at any point leaves every other byte as it was, and nothing grows,
// so a full disk cannot cut the file short.
ClientSpan OpenClientSpan(const std::string& clientPath) {
    ClientSpan client{OpenFile(clientPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING)};
    client.size = FileSizeOf(client.file.get());
    if (client.size < kMinClientSize) throw EInOutError(EInOutError::kReadBeyondEnd);
    ReadExactAt(client.file.get(), kPatchSpanOffset, client.bytes.data(), kPatchSpanLength);
    return client;
}

void WriteClientSpan(const ClientSpan& client, const PatchSpanBytes& bytes) {
    WriteExactAt(client.file.get(), kPatchSpanOffset, bytes.data(), kPatchSpanLength);
    FlushFile(client.file.get());
}
