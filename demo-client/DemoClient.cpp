// A stand-in for the game client: it shows the server address it finds at its own twelve patch
// sites and the player ID in the player.dat beside it. With QUILLMARSH_DEMO_RECORD set to a file
// path it writes what it found there instead of showing a window, so tests can read it, with
// the performance counter's reading as its code began to run, which the benchmark times a start to.
// With QUILLMARSH_DEMO_START_DELAY_MS set it first sleeps that long, as a game slow to start does
// before its window is up. Built a second time as a console program (console_client), which
// Windows never counts as waiting for input.
//
// Its code must end before the first patch site, so it keeps to fixed buffers and the Windows
// API: the C++ string library alone would push a static i686 build past that offset.
#include <windows.h>

#include "rules/ClientPatchSites.h"
#include "rules/ClientPath.h"
#include "rules/PlayerRecord.h"
#include "win32/Win32Handle.h"

namespace {

constexpr DWORD kTextSize = 4 * MAX_PATH;

// Reads `length` bytes at `offset`; false when the file cannot be opened or is too short.
bool ReadAt(const wchar_t* path, uint32_t offset, void* buffer, DWORD length) {
    Win32Handle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) return false;
    OVERLAPPED position{};
    position.Offset = offset;
    DWORD read = 0;
    return ReadFile(file.get(), buffer, length, &read, &position) && read == length;
}

// One dotted address per group of sites, separated by blanks: the three agree after a patch.
void SiteAddresses(const wchar_t* exePath, wchar_t* text) {
    PatchSpanBytes span{};
    if (!ReadAt(exePath, kPatchSpanOffset, span.data(), kPatchSpanLength)) {
        lstrcpyW(text, L"unreadable");
        return;
    }
    text[0] = L'\0';
    for (size_t i = 0; i < ClientPatchSites.size(); ++i) {
        const wchar_t* after = i % 4 != 3 ? L"." : i + 1 < ClientPatchSites.size() ? L" " : L"";
        wsprintfW(text + lstrlenW(text), L"%u%s", span[ClientPatchSites[i].Offset - kPatchSpanOffset], after);
    }
}

// player.dat beside the exe, found as the launcher finds it: after the last '\' or ':'.
void PlayerId(const wchar_t* exePath, wchar_t* text) {
    wchar_t path[kTextSize + 16];
    lstrcpynW(path, exePath, kTextSize);
    int directory = lstrlenW(path);
    while (directory > 0 && path[directory - 1] != L'\\' && path[directory - 1] != L':') --directory;
    for (char c : kPlayerFileName) path[directory++] = static_cast<wchar_t>(c);
    path[directory] = L'\0';
    PlayerRecord record{};
    if (ReadAt(path, 0, record.data(), static_cast<DWORD>(record.size()))) {
        wsprintfW(text, L"%lu", static_cast<unsigned long>(DecodePlayerId(record)));
    } else {
        lstrcpyW(text, L"none");
    }
}

// Writes the record in UTF-8 under a passing name and then moves it into place, so that a reader
// never sees it half written.
bool WriteRecord(const wchar_t* path, const wchar_t* text) {
    static char utf8[16 * kTextSize];
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr) - 1;
    wchar_t partial[kTextSize + 8];
    lstrcpynW(partial, path, kTextSize);
    lstrcatW(partial, L".part");
    {
        Win32Handle file(CreateFileW(partial, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        DWORD written = 0;
        if (length < 0 || !file.valid() || !WriteFile(file.get(), utf8, static_cast<DWORD>(length), &written, nullptr) ||
            written != static_cast<DWORD>(length)) {
            return false;
        }
    }
    return MoveFileExW(partial, path, MOVEFILE_REPLACE_EXISTING);
}

// The delay the variable asks for, in milliseconds; 0 when it is not set or not a number.
DWORD StartDelayMs() {
    wchar_t text[16];
    const DWORD length = GetEnvironmentVariableW(L"QUILLMARSH_DEMO_START_DELAY_MS", text, 16);
    DWORD delay = 0;
    for (DWORD i = 0; i < length && i < 16; ++i) {
        if (text[i] < L'0' || text[i] > L'9') return 0;
        delay = delay * 10 + static_cast<DWORD>(text[i] - L'0');
    }
    return delay;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    LARGE_INTEGER started;
    QueryPerformanceCounter(&started);
    Sleep(StartDelayMs());
    wchar_t exe[kTextSize] = L"", cwd[kTextSize] = L"", sites[64], player[16], record[kTextSize];
    GetModuleFileNameW(nullptr, exe, kTextSize);
    GetCurrentDirectoryW(kTextSize, cwd);
    SiteAddresses(exe, sites);
    PlayerId(exe, player);
    wchar_t server[16];
    lstrcpynW(server, sites, 16);
    for (wchar_t* c = server; *c; ++c) {
        if (*c == L' ') *c = L'\0';
    }

    static wchar_t text[4 * kTextSize];
    DWORD recordLength = GetEnvironmentVariableW(L"QUILLMARSH_DEMO_RECORD", record, kTextSize);
    if (recordLength > 0 && recordLength < kTextSize) {
        // lstrcat, not wsprintf: wsprintf stops at 1024 characters and paths may be long.
        wchar_t startedText[24];
        wsprintfW(startedText, L"%08lX%08lX", static_cast<unsigned long>(started.HighPart), started.LowPart);
        const wchar_t* lines[][2] = {{L"exe=", exe},         {L"cwd=", cwd},       {L"command=", GetCommandLineW()},
                                     {L"sites=", sites},     {L"server=", server}, {L"player=", player},
                                     {L"started=", startedText}};
        text[0] = L'\0';
        for (const auto& line : lines) {
            lstrcatW(lstrcatW(lstrcatW(text, line[0]), line[1]), L"\n");
        }
        return WriteRecord(record, text) ? 0 : 1;
    }
    wsprintfW(text, L"Server address: %s\nPlayer ID: %s", server, player);
    MessageBoxW(nullptr, text, L"Vorthane demo client", MB_OK | MB_ICONINFORMATION);
    return 0;
}
