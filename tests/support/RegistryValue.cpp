/*
 * Overwrites one registry value on construction and undoes that on destruction, through one key
 * handle held open in between. What was there before is read first, since the new data replaces
 * it.
 */
#include "RegistryValue.h"

#include <stdexcept>

#include "win32/Text.h"

RegistryValue::RegistryValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type,
                             const std::vector<BYTE>& data)
    : name_(name) {
    if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr) !=
        ERROR_SUCCESS)
        throw std::runtime_error("cannot open the registry key " + Narrow(key));
    DWORD previousType = 0, size = 0;
    // The first query yields only type and size, the second fills a buffer of that size. previous_
    // is set only when both succeed.
    if (RegQueryValueExW(key_, name_.c_str(), nullptr, &previousType, nullptr, &size) == ERROR_SUCCESS) {
        Stored previous{previousType, std::vector<BYTE>(size)};
        if (RegQueryValueExW(key_, name_.c_str(), nullptr, nullptr, previous.data.data(), &size) == ERROR_SUCCESS)
            previous_ = std::move(previous);
    }
    Set({type, data});
}

RegistryValue::~RegistryValue() {
    if (previous_) {
        Set(*previous_);
    } else {
        RegDeleteValueW(key_, name_.c_str());
    }
    RegCloseKey(key_);
}

void RegistryValue::Set(const Stored& value) const {
    RegSetValueExW(key_, name_.c_str(), 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
}

std::vector<BYTE> RegistryValue::Text(const std::wstring& text) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    // The count takes in the terminating null, which string data in the registry includes: two
    // characters give (2 + 1) * 2 = 6 bytes.
    return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

std::vector<BYTE> RegistryValue::Number(DWORD number) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&number);
    return {bytes, bytes + sizeof number};
}
