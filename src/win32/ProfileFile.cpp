#include "ProfileFile.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "Text.h"
#include "rules/RunErrors.h"
#include "WidePath.h"
#include "Win32Handle.h"

namespace {

constexpr char kByteOrderMark[] = {'\xFF', '\xFE'};

// Reads the whole file into `bytes`, nothing when it is missing: 0, or the Windows error code. Any
// failure but a missing file, or a read cut short, is an error, never an empty text.
DWORD ReadWholeFile(const std::wstring& path, std::optional<std::string>& bytes) {
    bytes.reset();
    Win32Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? 0 : error;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return GetLastError();
    std::string whole(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!whole.empty() && !ReadFile(file.get(), whole.data(), static_cast<DWORD>(whole.size()), &read, nullptr)) {
        return GetLastError();
    }
    if (read != whole.size()) return EInOutError::kReadBeyondEnd;
    bytes = std::move(whole);
    return 0;
}

// The text of an ANSI profile file, read as the profile API reads it: in the ANSI code page.
std::wstring FromAnsiFile(const std::string& bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    std::wstring text(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

// 0, or the Windows error code.
DWORD WriteNewFile(const std::wstring& path, const std::string& bytes) {
    Win32Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return GetLastError();
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) return GetLastError();
    if (written != bytes.size()) return ERROR_DISK_FULL;  // a full disk may take part of a write and say nothing
    return FlushFileBuffers(file.get()) ? 0 : GetLastError();
}

}  // namespace

std::string ProfileFile::Read(const std::string& section, const std::string& key) const {
    wchar_t value[2048];
    GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), L"", value, 2048, WidePath(path_).c_str());
    return Narrow(value);
}

unsigned long ProfileFile::Write(const std::string& section, const std::string& key, const std::string& value) const {
    if (WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(),
                                   WidePath(path_).c_str())) {
        return 0;
    }
    const DWORD error = GetLastError();
    return error != 0 ? error : ERROR_WRITE_FAULT;  // the API does not always say why
}

void ProfileFile::DropCache() const { WritePrivateProfileStringW(nullptr, nullptr, nullptr, WidePath(path_).c_str()); }

unsigned long ProfileFile::StoreAsUnicode() const {
    const std::wstring path = WidePath(path_);
    DropCache();
    std::optional<std::string> bytes;
    // A file that cannot be read now is left as it is: rewritten from nothing, it would lose
    // every entry but the launcher's own.
    if (DWORD error = ReadWholeFile(path, bytes)) return error;
    if (bytes && bytes->starts_with(std::string_view(kByteOrderMark, 2))) return 0;

    const std::wstring text = FromAnsiFile(bytes.value_or(""));
    std::string unicode(kByteOrderMark, 2);
    unicode.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    // Written beside it and put in its place whole, so that a failure leaves the old file as it
    // was. ReplaceFile keeps the old file's attributes and security; a missing file has none.
    const std::wstring replacement = path + L".new";
    DWORD error = WriteNewFile(replacement, unicode);
    if (error == 0 && !bytes && !MoveFileExW(replacement.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    } else if (error == 0 && bytes) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (!ReplaceFileW(path.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr)) {
            error = GetLastError();
        } else if (attributes != INVALID_FILE_ATTRIBUTES) {
            SetFileAttributesW(path.c_str(), attributes);  // Wine's ReplaceFile does not carry them over
        }
    }
    if (error != 0) {
        DeleteFileW(replacement.c_str());
        return error;
    }
    DropCache();
    return 0;
}
