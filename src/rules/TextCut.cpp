/*
 * Steps over whole UTF-8 characters, counting two units for a four-byte one (lead byte 0xF0 or
 * above), and moves the cut only past those that fit.
 */
#include "TextCut.h"

std::string_view CutToUtf16Length(std::string_view text, size_t units) {
    size_t length = 0;
    size_t cut = 0;
    while (cut < text.size()) {
        const auto lead = static_cast<unsigned char>(text[cut]);
        size_t next = cut + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        length += lead >= 0xF0 ? 2 : 1;
        if (length > units) break;
        cut = next;
    }
    return text.substr(0, cut);
}
