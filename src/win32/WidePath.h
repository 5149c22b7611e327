#pragma once
#include <string>
#include <string_view>

// The path made absolute, as Windows resolves it; the path itself when Windows cannot.
std::wstring FullPath(const std::wstring& path);

// A path as the wide file functions take it. From MAX_PATH characters on it is made absolute and
// given the "\\?\" form, which lifts the limit of 260 characters for the file functions.
std::wstring WidePath(std::string_view path);

// The path without its "\\?\" form, as the calls that do not take that form need it.
std::wstring WithoutLongForm(std::wstring path);
