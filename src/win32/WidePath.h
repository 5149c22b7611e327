#pragma once
#include <string>
#include <string_view>

// The path made absolute, as Windows resolves it; the path itself when Windows cannot.
std::wstring FullPath(const std::wstring& path);

// A path as the wide file functions take it. From MAX_PATH characters on it is made absolute and
// given the "\\?\" form, which lifts the limit of 260 characters for the file functions. A path
// given in that form keeps it, its doubled separators made single.
std::wstring WidePath(std::string_view path);

// The path without its "\\?\" form, as the calls that do not take that form need it.
std::wstring WithoutLongForm(std::wstring path);

// The short (8.3) form of the path of an existing file or folder, where its volume keeps short
// names; empty when Windows gives none.
std::wstring ShortForm(const std::wstring& path);
