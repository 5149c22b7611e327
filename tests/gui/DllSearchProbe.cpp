// A hook DLL that the DLL-search test sets on the launcher's main thread before that thread runs
// (WH_CBT). When the launcher is about to make its first window, this loads a system DLL by its
// bare name, as a system DLL loading another would, and writes the full path of the module that
// came, in UTF-8, to dll-probe.txt beside the launcher's exe: the system folder's, or a planted copy.
#include <windows.h>

#include <string>

#include "DllSearchProbe.h"

namespace {

bool probed = false;

std::wstring ExeFolder() {
    wchar_t exe[MAX_PATH * 4];
    std::wstring path(exe, GetModuleFileNameW(nullptr, exe, MAX_PATH * 4));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

void Probe() {
    probed = true;
    HMODULE module = LoadLibraryW(kProbedDllName);
    wchar_t loaded[MAX_PATH * 4] = L"(not loaded)";
    if (module) GetModuleFileNameW(module, loaded, MAX_PATH * 4);
    // Written whole under another name and then moved into place: the test reads the report as
    // soon as it exists.
    const std::wstring path = ExeFolder() + L"dll-probe.txt", whole = path + L".new";
    HANDLE file = CreateFileW(whole.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    char utf8[MAX_PATH * 16];
    const int length = WideCharToMultiByte(CP_UTF8, 0, loaded, -1, utf8, sizeof utf8, nullptr, nullptr) - 1;
    DWORD written = 0;
    if (length > 0) WriteFile(file, utf8, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
    MoveFileExW(whole.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeBeforeFirstWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && !probed) Probe();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
