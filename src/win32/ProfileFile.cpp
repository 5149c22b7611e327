#include "ProfileFile.h"

#include <windows.h>

#include "FileChange.h"
#include "Text.h"
#include "WidePath.h"

namespace {

constexpr char kByteOrderMark[] = {'\xFF', '\xFE'};

// The text of an ANSI profile file, read as the profile API reads it: in the ANSI code page.
std::wstring FromAnsiFile(const std::string& bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    std::wstring text(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

}  // namespace

std::string ProfileFile::Read(std::string_view section, std::string_view key) const {
    wchar_t value[2048];
    GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), L"", value, 2048, WidePath(path_).c_str());
    return Narrow(value);
}

namespace {

// A profile write: a null key removes the section, a null value the key. 0, or the error code.
unsigned long WriteProfile(const std::string& path, std::string_view section, const wchar_t* key, const wchar_t* value) {
    BeforeFileChange();
    if (WritePrivateProfileStringW(Widen(section).c_str(), key, value, WidePath(path).c_str())) return 0;
    const DWORD error = GetLastError();
    return error != 0 ? error : ERROR_WRITE_FAULT;  // the API does not always say why
}

}  // namespace

unsigned long ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) const {
    return WriteProfile(path_, section, Widen(key).c_str(), Widen(value).c_str());
}

unsigned long ProfileFile::RemoveSection(std::string_view section) const {
    return WriteProfile(path_, section, nullptr, nullptr);
}

void ProfileFile::DropCache() const { WritePrivateProfileStringW(nullptr, nullptr, nullptr, WidePath(path_).c_str()); }

std::string AsUnicodeProfile(const std::string& bytes) {
    if (bytes.starts_with(std::string_view(kByteOrderMark, 2))) return bytes;
    const std::wstring text = FromAnsiFile(bytes);
    std::string unicode(kByteOrderMark, 2);
    unicode.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    return unicode;
}
