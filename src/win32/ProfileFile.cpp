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

// 0 where a profile write went through, or the error code.
unsigned long WriteResult(BOOL written) {
    if (written) return 0;
    const DWORD error = GetLastError();
    return error != 0 ? error : ERROR_WRITE_FAULT;  // the API does not always say why
}

}  // namespace

unsigned long ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) const {
    BeforeFileChange();
    return WriteResult(WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(),
                                                  WidePath(path_).c_str()));
}

unsigned long ProfileFile::WriteSection(std::string_view section, const std::vector<std::string>& entries) const {
    std::wstring block;  // each entry ended by a null, the whole by another
    for (const std::string& entry : entries) block.append(Widen(entry)).push_back(L'\0');
    block.push_back(L'\0');
    BeforeFileChange();
    return WriteResult(WritePrivateProfileSectionW(Widen(section).c_str(), block.c_str(), WidePath(path_).c_str()));
}

void ProfileFile::DropCache() const { WritePrivateProfileStringW(nullptr, nullptr, nullptr, WidePath(path_).c_str()); }

std::string AsUnicodeProfile(const std::string& bytes) {
    if (bytes.starts_with(std::string_view(kByteOrderMark, 2))) return bytes;
    const std::wstring text = FromAnsiFile(bytes);
    std::string unicode(kByteOrderMark, 2);
    unicode.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    return unicode;
}
