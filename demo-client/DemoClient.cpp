// A stand-in for the game client: it shows the server address it finds at its own twelve patch
// sites and the player ID in the player.dat beside it. With QUILLMARSH_DEMO_RECORD set to a file
// path it writes what it found there instead of showing a window, so tests can read it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/ClientPatchSites.h"
#include "core/ClientPath.h"
#include "core/PlayerRecord.h"
#include "core/Win32Handle.h"

namespace {

std::string ModulePath() {
    char path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length);
}

// Reads `length` bytes at `offset`; false when the file cannot be opened or is too short.
bool ReadAt(const std::string& path, uint32_t offset, void* buffer, DWORD length) {
    Win32Handle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) return false;
    OVERLAPPED position{};
    position.Offset = offset;
    DWORD read = 0;
    return ReadFile(file.get(), buffer, length, &read, &position) && read == length;
}

// One dotted address per group of sites: the three agree after a patch.
std::string SiteAddresses(const std::string& exePath) {
    PatchSpanBytes span{};
    if (!ReadAt(exePath, kPatchSpanOffset, span.data(), kPatchSpanLength)) return "unreadable";
    std::string text;
    for (size_t i = 0; i < ClientPatchSites.size(); ++i) {
        text += std::to_string(span[ClientPatchSites[i].Offset - kPatchSpanOffset]);
        text += i % 4 == 3 ? (i + 1 < ClientPatchSites.size() ? " " : "") : ".";
    }
    return text;
}

std::string PlayerId(const std::string& exePath) {
    PlayerRecord record{};
    if (!ReadAt(PlayerFilePath(exePath), 0, record.data(), static_cast<DWORD>(record.size()))) return "none";
    return std::to_string(DecodePlayerId(record));
}

std::string CurrentDirectory() {
    char path[MAX_PATH * 4];
    DWORD length = GetCurrentDirectoryA(sizeof path, path);
    return std::string(path, length);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::string exe = ModulePath();
    const std::string sites = SiteAddresses(exe);
    const std::string server = sites.substr(0, sites.find(' '));
    const std::string player = PlayerId(exe);

    char record[MAX_PATH * 4];
    DWORD recordLength = GetEnvironmentVariableA("QUILLMARSH_DEMO_RECORD", record, sizeof record);
    if (recordLength > 0 && recordLength < sizeof record) {
        std::string report = "exe=" + exe + "\ncwd=" + CurrentDirectory() + "\ncommand=" + GetCommandLineA() +
                             "\nsites=" + sites + "\nserver=" + server + "\nplayer=" + player + "\n";
        FILE* out = std::fopen(record, "wb");
        if (!out) return 1;
        std::fwrite(report.data(), 1, report.size(), out);
        return std::fclose(out) == 0 ? 0 : 1;
    }

    std::string text = "Server address: " + server + "\nPlayer ID: " + player;
    MessageBoxA(nullptr, text.c_str(), "Vorthane demo client", MB_OK | MB_ICONINFORMATION);
    return 0;
}
