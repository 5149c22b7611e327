// A stand-in for the game client: it shows the server address it finds at its own twelve patch
// sites and the player ID in the player.dat beside it. With QUILLMARSH_DEMO_RECORD set to a file
// path it writes what it found there instead of showing a window, so tests can read it.
//
// Its code must end before the first patch site, so it keeps to fixed buffers and the Windows
// API: the C++ string library alone would push a static i686 build past that offset.
#include <windows.h>

#include "core/ClientPatchSites.h"
#include "core/ClientPath.h"
#include "core/PlayerRecord.h"
#include "core/Win32Handle.h"

namespace {

constexpr DWORD kTextSize = 4 * MAX_PATH;

// Reads `length` bytes at `offset`; false when the file cannot be opened or is too short.
bool ReadAt(const char* path, uint32_t offset, void* buffer, DWORD length) {
    Win32Handle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) return false;
    OVERLAPPED position{};
    position.Offset = offset;
    DWORD read = 0;
    return ReadFile(file.get(), buffer, length, &read, &position) && read == length;
}

// One dotted address per group of sites, separated by blanks: the three agree after a patch.
void SiteAddresses(const char* exePath, char* text) {
    PatchSpanBytes span{};
    if (!ReadAt(exePath, kPatchSpanOffset, span.data(), kPatchSpanLength)) {
        lstrcpyA(text, "unreadable");
        return;
    }
    text[0] = '\0';
    for (size_t i = 0; i < ClientPatchSites.size(); ++i) {
        const char* after = i % 4 != 3 ? "." : i + 1 < ClientPatchSites.size() ? " " : "";
        wsprintfA(text + lstrlenA(text), "%u%s", span[ClientPatchSites[i].Offset - kPatchSpanOffset], after);
    }
}

void PlayerId(const char* exePath, char* text) {
    const std::string_view directory = DirectoryPart(exePath);
    char path[kTextSize + 16];
    lstrcpynA(path, directory.data(), static_cast<int>(directory.size()) + 1);
    lstrcatA(path, kPlayerFileName.data());
    PlayerRecord record{};
    if (ReadAt(path, 0, record.data(), static_cast<DWORD>(record.size()))) {
        wsprintfA(text, "%lu", static_cast<unsigned long>(DecodePlayerId(record)));
    } else {
        lstrcpyA(text, "none");
    }
}

// Writes the record under a passing name and then moves it into place, so that a reader never
// sees it half written.
bool WriteRecord(const char* path, const char* text) {
    char partial[kTextSize + 8];
    lstrcpynA(partial, path, kTextSize);
    lstrcatA(partial, ".part");
    {
        Win32Handle file(CreateFileA(partial, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        DWORD written = 0;
        const DWORD length = static_cast<DWORD>(lstrlenA(text));
        if (!file.valid() || !WriteFile(file.get(), text, length, &written, nullptr) || written != length) return false;
    }
    return MoveFileExA(partial, path, MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char exe[kTextSize] = "", cwd[kTextSize] = "", sites[64], player[16], record[kTextSize];
    GetModuleFileNameA(nullptr, exe, kTextSize);
    GetCurrentDirectoryA(kTextSize, cwd);
    SiteAddresses(exe, sites);
    PlayerId(exe, player);
    char server[16];
    lstrcpynA(server, sites, 16);
    for (char* c = server; *c; ++c) {
        if (*c == ' ') *c = '\0';
    }

    static char text[4 * kTextSize];
    DWORD recordLength = GetEnvironmentVariableA("QUILLMARSH_DEMO_RECORD", record, kTextSize);
    if (recordLength > 0 && recordLength < kTextSize) {
        // lstrcat, not wsprintf: wsprintf stops at 1024 characters and paths may be long.
        const char* lines[][2] = {{"exe=", exe},     {"cwd=", cwd},       {"command=", GetCommandLineA()},
                                  {"sites=", sites}, {"server=", server}, {"player=", player}};
        text[0] = '\0';
        for (const auto& line : lines) {
            lstrcatA(lstrcatA(lstrcatA(text, line[0]), line[1]), "\n");
        }
        return WriteRecord(record, text) ? 0 : 1;
    }
    wsprintfA(text, "Server address: %s\nPlayer ID: %s", server, player);
    MessageBoxA(nullptr, text, "Vorthane demo client", MB_OK | MB_ICONINFORMATION);
    return 0;
}
