#pragma once
#include <string>

// The least any in-place patch must do, and the floor the patch is measured against: open the
// client for writing, read the 61-byte span of the patch sites, write it back unchanged and flush.
// No size check, no exceptions beyond a failed call.
void PatchSpanFloor(const std::string& clientPath);
