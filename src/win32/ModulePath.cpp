/*
 * Asks Windows for the running executable's path, growing the buffer until it fits, and cuts the
 * folder from it.
 */
#include "ModulePath.h"

#include <windows.h>

#include "Text.h"

std::string ModuleFile() {
    std::wstring module(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size()));
        if (length < module.size()) {
            module.resize(length);
            break;
        }
        module.resize(module.size() * 2);  // the path was cut short: try a larger buffer
    }
    return Narrow(module);
}

std::string ModuleFolder() {
    const std::string module = ModuleFile();
    // With no separator, npos + 1 wraps to 0 and the result is empty.
    return module.substr(0, module.find_last_of("\\/:") + 1);
}
