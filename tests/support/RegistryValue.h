#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// A registry value set for as long as this lives; the value it had before, or its absence, comes
// back after. For settings a test gives the programs it starts (a prefix's DPI, a COM server).
class RegistryValue {
public:
    RegistryValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type,
                  const std::vector<BYTE>& data);
    ~RegistryValue();
    RegistryValue(const RegistryValue&) = delete;
    RegistryValue& operator=(const RegistryValue&) = delete;

    // The bytes of a value of each kind the tests set.
    static std::vector<BYTE> Text(const std::wstring& text);
    static std::vector<BYTE> Number(DWORD number);

private:
    struct Stored {
        DWORD type;
        std::vector<BYTE> data;
    };
    void Set(const Stored& value) const;

    HKEY key_ = nullptr;
    std::wstring name_;  // empty: the key's default value
    std::optional<Stored> previous_;
};
