#include "PatchClient.h"

#include "win32/FileIo.h"
#include "rules/RunErrors.h"

// The client is the player's only copy, so it is never truncated or re-created: the span that
// holds all twelve sites (61 bytes, inside one disk sector) is read, changed and written back
// in one write. A failure at any point leaves every other byte as it was, and nothing grows,
// so a full disk cannot cut the file short.
void PatchClient(const std::string& clientPath, const AddressBytes& address) {
    // Write access is asked for even though the first step only reads: a read-only or running
    // client fails here, before anything is written. Nobody else may write while we patch.
    Win32Handle file = OpenFile(clientPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) ThrowLastIoError();
    if (static_cast<uint64_t>(size.QuadPart) < kMinClientSize) throw EInOutError(EInOutError::kReadBeyondEnd);

    PatchSpanBytes span{};
    ReadExactAt(file.get(), kPatchSpanOffset, span.data(), kPatchSpanLength);
    PatchSpan(span, address);
    WriteExactAt(file.get(), kPatchSpanOffset, span.data(), kPatchSpanLength);
    if (!FlushFileBuffers(file.get())) ThrowLastIoError();
}
