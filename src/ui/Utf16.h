/*
 * Both directions call the Windows converter twice: with no buffer to learn the length, then to
 * fill a string of that size.
 */
#pragma once
#include <windows.h>

#include <string>

// Text is UTF-8 inside the launcher and UTF-16 at the wide Windows calls.
inline std::wstring Utf16(const std::string& text) {
    // Windows rejects a source length of 0, so empty text returns early.
    if (text.empty()) return {};
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()));
    return wide;
}

inline std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    // The explicit source length keeps a terminating null out of the count: L"é" gives 2 bytes.
    std::string text(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}
