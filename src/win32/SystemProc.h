#pragma once
#include <windows.h>

// A function of a loaded system DLL, or null where this Windows version lacks it.
template <typename Fn>
Fn SystemProc(const wchar_t* module, const char* name) {
    HMODULE handle = GetModuleHandleW(module);
    if (!handle) return nullptr;
    // Through void*: a direct cast between unrelated function pointer types draws a warning.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(handle, name)));
}
