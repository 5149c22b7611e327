#include "LaunchClient.h"

#include <windows.h>

#include <exception>

#include "ClientPath.h"
#include "FileIo.h"
#include "Messages.h"
#include "PatchClient.h"
#include "PlayerFile.h"
#include "ServerAddress.h"
#include "SettingsFile.h"

namespace {

// Starts the client with no arguments, a normal window and the launcher's current directory.
// The path is the application name and, quoted, the command line, so a path with spaces can
// never start another program ("C:\My Games\client.exe" must not run "C:\My.exe").
bool StartClient(const std::string& clientPath) {
    std::string commandLine = "\"" + clientPath + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(clientPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    Win32Handle processHandle(process.hProcess);
    Win32Handle threadHandle(process.hThread);
    return true;
}

}  // namespace

std::optional<std::string> LaunchClient(const LauncherSettings& settings) {
    const std::optional<AddressBytes> address = ConvertAddress(settings);
    if (!address) return Messages::kInvalidAddress;

    try {
        if (!IsClientPath(settings.ClientPath)) return Messages::kInvalidClientPath;
        if (!FileExists(settings.ClientPath)) return Messages::kClientNotFound;
        SaveSettings(settings);
        PatchClient(settings.ClientPath, *address);
        UpdatePlayerFile(settings.ClientPath, settings.PlayerId);
    } catch (const std::exception&) {
        // The platform's own error text is never shown: every failure here reads as a bad client path.
        return Messages::kInvalidClientPath;
    }
    if (!StartClient(settings.ClientPath)) return Messages::kClientNotStarted;
    return std::nullopt;
}
