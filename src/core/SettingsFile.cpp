#include "SettingsFile.h"

#include <algorithm>

#include "rules/IntegerRule.h"
#include "rules/RunErrors.h"
#include "win32/FileBeside.h"
#include "win32/FileIo.h"
#include "win32/ModulePath.h"
#include "win32/ProfileFile.h"

namespace {

constexpr const char* kClientSection = "Path to client.exe";
constexpr const char* kAddressSection = "Server IP address";
constexpr const char* kDomainSection = "Server domain name";
constexpr const char* kPlayerSection = "Player ID";
// The launcher's own section, which no reader of the seven values needs to know.
constexpr const char* kLauncherSection = "Quillmarsh Launcher";
constexpr const char* kFromNameKey = "Address looked up from the domain name";

std::string ServerKey(size_t index) { return "Server " + std::to_string(index + 1); }

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void WriteText(const ProfileFile& file, const char* section, const char* key, const std::string& value) {
    if (unsigned long error = file.Write(section, key, value)) throw EInOutError(static_cast<int>(error));
}

SavedSettings ReadSettings() {
    const ProfileFile file(SettingsFilePath());
    SavedSettings saved;
    LauncherSettings& settings = saved.settings;
    settings.ClientPath = file.Read(kClientSection, kClientSection);
    settings.AddressPart1 = file.Read(kAddressSection, "Part 1");
    settings.AddressPart2 = file.Read(kAddressSection, "Part 2");
    settings.AddressPart3 = file.Read(kAddressSection, "Part 3");
    settings.AddressPart4 = file.Read(kAddressSection, "Part 4");
    settings.DomainName = file.Read(kDomainSection, kDomainSection);
    saved.playerIdText = file.Read(kPlayerSection, kPlayerSection);
    settings.PlayerId = TryStrToInt(saved.playerIdText).value_or(0);
    settings.AddressFromDomainName = file.Read(kLauncherSection, kFromNameKey) == "yes";
    for (size_t i = 0; i < kMaxRememberedServers; ++i) {
        if (auto server = ParseRememberedServer(file.Read(kLauncherSection, ServerKey(i)))) saved.servers.push_back(*server);
    }
    return saved;
}

}  // namespace

std::string SettingsFilePath() { return ModuleFolder() + "config.ini"; }

SavedSettings LoadSettingsAndServers() { return ReadSettings(); }

LauncherSettings LoadSettings() { return ReadSettings().settings; }

std::optional<SavedSettings> LoadSavedSettings() {
    if (!FileExists(SettingsFilePath())) return std::nullopt;
    return ReadSettings();
}

void SaveSettings(const LauncherSettings& settings, const std::vector<RememberedServer>& servers) {
    const std::string path = SettingsFilePath();
    const std::string playerId = std::to_string(settings.PlayerId);
    std::vector<const std::string*> texts = {&settings.ClientPath,   &settings.AddressPart1, &settings.AddressPart2,
                                             &settings.AddressPart3, &settings.AddressPart4, &settings.DomainName};
    for (const RememberedServer& server : servers) texts.push_back(&server.domainName);
    try {
        // Written whole or not at all: the entries go into a copy of the file beside it, which then
        // takes its place, so a launcher killed while it saves leaves the old settings or the new,
        // never a mix, and every other section and key stays. A file that is there but cannot be
        // read is left as it is: rewritten from nothing, it would lose every entry but these.
        std::string bytes = ReadWholeFile(path).value_or("");
        // ASCII reads the same in every code page, so such a file stays ANSI, as other readers
        // expect. Any other text goes into the Unicode form, where it comes back exactly whatever
        // the code page of the Windows that reads it.
        if (!std::all_of(texts.begin(), texts.end(), [](const std::string* text) { return IsAscii(*text); })) {
            bytes = AsUnicodeProfile(bytes);
        }
        FileBeside copy(path, bytes);
        const ProfileFile file(copy.Path());
        WriteText(file, kClientSection, kClientSection, settings.ClientPath);
        WriteText(file, kAddressSection, "Part 1", settings.AddressPart1);
        WriteText(file, kAddressSection, "Part 2", settings.AddressPart2);
        WriteText(file, kAddressSection, "Part 3", settings.AddressPart3);
        WriteText(file, kAddressSection, "Part 4", settings.AddressPart4);
        WriteText(file, kDomainSection, kDomainSection, settings.DomainName);
        WriteText(file, kPlayerSection, kPlayerSection, playerId);
        // Written anew as a whole: an entry the list no longer has goes.
        if (unsigned long error = file.RemoveSection(kLauncherSection)) throw EInOutError(static_cast<int>(error));
        WriteText(file, kLauncherSection, kFromNameKey, settings.AddressFromDomainName ? "yes" : "no");
        for (size_t i = 0; i < servers.size() && i < kMaxRememberedServers; ++i) {
            WriteText(file, kLauncherSection, ServerKey(i).c_str(), FormatRememberedServer(servers[i]));
        }
        file.DropCache();  // the copy's entries on disk, and no copy of it kept for the next save's
        copy.MoveIntoPlace();
    } catch (const EInOutError& error) {
        throw EIniFileException(path, error.ErrorCode());
    }
    ProfileFile(path).DropCache();  // this process's next read sees the file as it is now
}
