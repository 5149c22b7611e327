#pragma once
#include <cstddef>
#include <cstdint>

// CRC-32 as zip and PNG compute it (polynomial 0xEDB88320, reflected, inverted before and after).
uint32_t Crc32(const uint8_t* bytes, size_t length);
