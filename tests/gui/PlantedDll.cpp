// The DLL the DLL-search test plants beside the launcher under a system DLL's name, as a
// malicious download would. Loaded into a process, it leaves its mark: a file named after itself
// with ".loaded" added.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t mark[MAX_PATH * 4];
        const DWORD length = GetModuleFileNameW(self, mark, MAX_PATH * 4 - 8);
        lstrcpyW(mark + length, L".loaded");
        HANDLE file = CreateFileW(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    return TRUE;
}
