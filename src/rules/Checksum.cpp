/*
 * Computes a CRC-32 bit by bit, without a table; zero length gives 0.
 */
#include "Checksum.h"

uint32_t Crc32(const uint8_t* bytes, size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        // The mask is all ones when the low bit is set, otherwise zero.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
