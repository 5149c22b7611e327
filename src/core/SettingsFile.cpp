#include "SettingsFile.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "rules/IntegerRule.h"
#include "rules/Joined.h"
#include "rules/RunErrors.h"
#include "win32/FileBeside.h"
#include "win32/FileIo.h"
#include "win32/ModulePath.h"
#include "win32/ProfileFile.h"

namespace {

// The seven entries in their order: each value's section and key.
struct Entry {
    std::string_view section;
    std::string_view key;
};
constexpr Entry kEntries[] = {
    {"Path to client.exe", "Path to client.exe"}, {"Server IP address", "Part 1"},
    {"Server IP address", "Part 2"},               {"Server IP address", "Part 3"},
    {"Server IP address", "Part 4"},               {"Server domain name", "Server domain name"},
    {"Player ID", "Player ID"},
};
// The launcher's own section, which no reader of the seven values needs to know.
constexpr std::string_view kLauncherSection = "Quillmarsh Launcher";
constexpr std::string_view kFromNameKey = "Address looked up from the domain name";

// A copy a save left beside a config.ini that is gone (a move Windows could not finish once it had
// removed the old file) holds every entry config.ini held, and maybe a save's. Nothing shows it
// whole, so a copy of it is kept aside for the player, and it takes config.ini's place: no entry
// is lost.
void SettleSettingsLeftBeside(const std::string& path) {
    SettleLeftBeside(path, [](std::string_view) { return false; }, true);
}

std::string ServerKey(size_t index) { return "Server " + std::to_string(index + 1); }

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void WriteText(const ProfileFile& file, std::string_view section, std::string_view key, std::string_view value) {
    if (unsigned long error = file.Write(section, key, value)) throw EInOutError(static_cast<int>(error));
}

// The texts of the seven entries, in their order; the player ID's is `playerIdText`.
std::array<std::string*, std::size(kEntries)> TextsOf(LauncherSettings& settings, std::string& playerIdText) {
    auto& parts = settings.Address.parts;
    return {&settings.ClientPath, &parts[0], &parts[1], &parts[2], &parts[3], &settings.DomainName, &playerIdText};
}

SavedSettings ReadSettings(bool withServers) {
    const ProfileFile file(SettingsFilePath());
    SavedSettings saved;
    LauncherSettings& settings = saved.settings;
    const auto values = TextsOf(settings, saved.playerIdText);
    for (size_t i = 0; i < std::size(kEntries); ++i) *values[i] = file.Read(kEntries[i].section, kEntries[i].key);
    settings.PlayerId = TryStrToInt(saved.playerIdText).value_or(0);
    settings.AddressFromDomainName = file.Read(kLauncherSection, kFromNameKey) == "yes";
    for (size_t i = 0; withServers && i < kMaxRememberedServers; ++i) {
        if (auto server = ParseRememberedServer(file.Read(kLauncherSection, ServerKey(i)))) saved.servers.push_back(*server);
    }
    return saved;
}

}  // namespace

std::string SettingsFilePath() { return ModuleFolder() + "config.ini"; }

SavedSettings LoadSettingsAndServers() { return ReadSettings(true); }

LauncherSettings LoadSettings() { return ReadSettings(false).settings; }

std::optional<SavedSettings> LoadSavedSettings() {
    const std::string path = SettingsFilePath();
    try {
        SettleSettingsLeftBeside(path);
    } catch (const EInOutError&) {
        // Read as it is; a save meets the same error and says why.
    }
    if (!FileExists(path)) return std::nullopt;
    return ReadSettings(true);
}

void SaveSettings(const LauncherSettings& settings, const std::vector<RememberedServer>& servers) {
    const std::string path = SettingsFilePath();
    LauncherSettings saved = settings;
    std::string playerId = std::to_string(settings.PlayerId);
    const auto values = TextsOf(saved, playerId);
    const bool ascii = std::all_of(values.begin(), values.end(), [](const std::string* text) { return IsAscii(*text); }) &&
                       std::all_of(servers.begin(), servers.end(), [](const RememberedServer& server) { return IsAscii(server.domainName); });
    try {
        // Written whole or not at all: the entries go into a copy of the file beside it, which then
        // takes its place, so a launcher killed while it saves leaves the old settings or the new,
        // never a mix, and every other section and key stays. A file that is there but cannot be
        // read is left as it is: rewritten from nothing, it would lose every entry but these. Where
        // config.ini is gone and a save left its copy beside it (a move Windows could not finish),
        // that copy takes its place first.
        SettleSettingsLeftBeside(path);
        std::string bytes = ReadWholeFile(path).value_or("");
        // ASCII reads the same in every code page, so such a file stays ANSI, as other readers
        // expect. Any other text goes into the Unicode form, where it comes back exactly whatever
        // the code page of the Windows that reads it.
        if (!ascii) bytes = AsUnicodeProfile(bytes);
        FileBeside copy(path, bytes);
        const ProfileFile file(copy.Path());
        for (size_t i = 0; i < std::size(kEntries); ++i) WriteText(file, kEntries[i].section, kEntries[i].key, *values[i]);
        // Written anew as a whole: an entry the list no longer has goes.
        std::vector<std::string> own = {Joined({kFromNameKey, "=", settings.AddressFromDomainName ? "yes" : "no"})};
        for (size_t i = 0; i < servers.size() && i < kMaxRememberedServers; ++i) {
            own.push_back(Joined({ServerKey(i), "=", FormatRememberedServer(servers[i])}));
        }
        if (unsigned long error = file.WriteSection(kLauncherSection, own)) throw EInOutError(static_cast<int>(error));
        file.DropCache();  // the copy's entries on disk, and no copy of it kept for the next save's
        copy.MoveIntoPlace();
    } catch (const EInOutError& error) {
        throw EIniFileException(path, error.ErrorCode());
    }
    ProfileFile(path).DropCache();  // this process's next read sees the file as it is now
}

std::vector<RememberedServer> SaveLaunchSettings(const LauncherSettings& settings, const RememberedServer& server,
                                                 const std::vector<RememberedServer>& removedServers) {
    const std::vector<RememberedServer> servers =
        MergeServers(LoadSavedSettings().value_or(SavedSettings{}).servers, removedServers, server);
    SaveSettings(settings, servers);
    return servers;
}
