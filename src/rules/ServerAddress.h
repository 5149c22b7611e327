#pragma once
#include <optional>

#include "ClientPatchSites.h"
#include "LauncherSettings.h"

// Converts the four address texts by the integer rule. A text that does not convert, or whose
// value lies outside 0 ... 255, gives nothing: a byte is never silently cut to its low 8 bits.
std::optional<AddressBytes> ConvertAddress(const LauncherSettings& settings);
