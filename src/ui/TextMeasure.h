#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// Texts measured in the font selected into a device context.

SIZE TextExtent(HDC dc, const std::string& text);

// The widest number up to `largest` (WidestNumber.h) in the font selected into `dc`.
std::string WidestNumberIn(HDC dc, uint32_t largest);
