#include "SettingsFile.h"

#include <windows.h>

#include "IntegerRule.h"
#include "RunErrors.h"

namespace {

constexpr const char* kClientSection = "Path to client.exe";
constexpr const char* kAddressSection = "Server IP address";
constexpr const char* kDomainSection = "Server domain name";
constexpr const char* kPlayerSection = "Player ID";

std::string ReadText(const std::string& path, const char* section, const char* key) {
    char buffer[2048];
    GetPrivateProfileStringA(section, key, "", buffer, sizeof buffer, path.c_str());
    return buffer;
}

void WriteText(const std::string& path, const char* section, const char* key, const std::string& value) {
    if (!WritePrivateProfileStringA(section, key, value.c_str(), path.c_str())) throw EIniFileException(path);
}

}  // namespace

std::string SettingsFilePath() {
    std::string module(MAX_PATH, '\0');
    for (;;) {
        DWORD length = GetModuleFileNameA(nullptr, module.data(), static_cast<DWORD>(module.size()));
        if (length < module.size()) {
            module.resize(length);
            break;
        }
        module.resize(module.size() * 2);  // the path was cut short: try a larger buffer
    }
    return module.substr(0, module.find_last_of("\\/:") + 1) + "config.ini";
}

LauncherSettings LoadSettings() {
    const std::string path = SettingsFilePath();
    LauncherSettings settings;
    settings.ClientPath = ReadText(path, kClientSection, kClientSection);
    settings.AddressPart1 = ReadText(path, kAddressSection, "Part 1");
    settings.AddressPart2 = ReadText(path, kAddressSection, "Part 2");
    settings.AddressPart3 = ReadText(path, kAddressSection, "Part 3");
    settings.AddressPart4 = ReadText(path, kAddressSection, "Part 4");
    settings.DomainName = ReadText(path, kDomainSection, kDomainSection);
    settings.PlayerId = TryStrToInt(ReadText(path, kPlayerSection, kPlayerSection)).value_or(0);
    return settings;
}

void SaveSettings(const LauncherSettings& settings) {
    const std::string path = SettingsFilePath();
    WriteText(path, kClientSection, kClientSection, settings.ClientPath);
    WriteText(path, kAddressSection, "Part 1", settings.AddressPart1);
    WriteText(path, kAddressSection, "Part 2", settings.AddressPart2);
    WriteText(path, kAddressSection, "Part 3", settings.AddressPart3);
    WriteText(path, kAddressSection, "Part 4", settings.AddressPart4);
    WriteText(path, kDomainSection, kDomainSection, settings.DomainName);
    WriteText(path, kPlayerSection, kPlayerSection, std::to_string(settings.PlayerId));
}
