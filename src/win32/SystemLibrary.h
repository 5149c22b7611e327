#pragma once
#include <windows.h>

// A system DLL loaded on first use, by its full path in the system folder, so that a DLL of the
// same name beside the launcher is never taken. Null when it cannot be loaded (GetLastError
// says why). The DLL stays loaded for the life of the process.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a loaded DLL, or null.
template <typename Fn>
Fn LibraryProc(HMODULE module, const char* name) {
    // Through void*: a direct cast between unrelated function pointer types draws a warning.
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// A function of a system DLL the program has loaded already, or null where this Windows version
// lacks it.
template <typename Fn>
Fn SystemProc(const wchar_t* module, const char* name) {
    return LibraryProc<Fn>(GetModuleHandleW(module), name);
}

// Makes every DLL loaded by name, by the launcher or by a system DLL on its behalf, come from the
// system folder alone: never from the launcher's folder (a Downloads folder, say) or the current
// one, where a DLL planted under a system DLL's name would be found first. Called first thing,
// before any window or COM object is made.
void RestrictDllSearchToSystemFolder();
