#pragma once
#include <functional>
#include <string>

#include "rules/ClientPatchSites.h"

// Told, once the record of the client's original is kept and before the client is written, what
// its span holds and what the patch is about to write over it.
using BeforeClientWrite = std::function<void(const PatchSpanBytes& before, const PatchSpanBytes& written)>;

// Writes the server address into the twelve sites of the client executable, in place, once the
// record of its original lists what is about to be written (KeepOriginal). Raises EOriginalDamaged
// or EOriginalNotKept when the record cannot be kept, and EInOutError when the client cannot be
// opened for writing, is too short to hold every site, or the span cannot be read, written or
// flushed.
void PatchClient(const std::string& clientPath, const AddressBytes& address,
                 const BeforeClientWrite& beforeWrite = nullptr);
