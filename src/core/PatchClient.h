#pragma once
#include <string>

#include "rules/ClientPatchSites.h"

// Writes the server address into the twelve sites of the client executable, in place.
// Raises EInOutError when the client cannot be opened for writing, is too short to hold
// every site, or the span cannot be read, written or flushed.
void PatchClient(const std::string& clientPath, const AddressBytes& address);
