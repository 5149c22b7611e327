#include "WidePath.h"

#include <windows.h>

#include <utility>

#include "Text.h"

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";

// A path given in the "\\?\" form reaches the file system as it stands, where a doubled separator
// (as player.dat's path rule makes one) names nothing: runs of separators after the form become one.
std::wstring WithSingleSeparators(std::wstring path) {
    size_t to = kLongPrefix.size();
    for (size_t from = to; from < path.size(); ++from) {
        if (path[from] == L'\\' && path[to - 1] == L'\\') continue;
        path[to++] = path[from];
    }
    path.resize(to);
    return path;
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;  // the file call that follows reports what is wrong with it
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

std::wstring WidePath(std::string_view path) {
    std::wstring wide = Widen(path);
    if (wide.starts_with(kLongPrefix)) return WithSingleSeparators(std::move(wide));
    if (wide.size() < MAX_PATH) return wide;
    // "\\?\" turns off Windows' own clean-up of the path ("\\" runs, "." and ".."), so the full
    // path is taken first.
    std::wstring full = FullPath(wide);
    if (full.starts_with(L"\\\\")) return std::wstring(kLongUncPrefix) + full.substr(2);
    return std::wstring(kLongPrefix) + full;
}

std::wstring WithoutLongForm(std::wstring path) {
    if (path.starts_with(kLongUncPrefix)) return L"\\\\" + path.substr(kLongUncPrefix.size());
    if (path.starts_with(kLongPrefix)) return path.substr(kLongPrefix.size());
    return path;
}

std::wstring ShortForm(const std::wstring& path) {
    std::wstring shortForm(path.size() + 1, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), shortForm.data(), static_cast<DWORD>(shortForm.size()));
    if (length == 0 || length >= shortForm.size()) return L"";
    shortForm.resize(length);
    return shortForm;
}
