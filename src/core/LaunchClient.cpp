#include "LaunchClient.h"

#include <exception>

#include "PatchClient.h"
#include "PlayerFile.h"
#include "SettingsFile.h"
#include "rules/ClientPath.h"
#include "rules/Messages.h"
#include "rules/ServerAddress.h"
#include "win32/FileIo.h"
#include "win32/StartProcess.h"

std::optional<std::string> LaunchClient(const LauncherSettings& settings) {
    const std::optional<AddressBytes> address = ConvertAddress(settings);
    if (!address) return Messages::kInvalidAddress;

    std::optional<std::string> startable;
    try {
        if (!IsClientPath(settings.ClientPath)) return Messages::kInvalidClientPath;
        if (!FileExists(settings.ClientPath)) return Messages::kClientNotFound;
        // Known before anything is written, so a client that cannot be started is left untouched.
        startable = StartablePath(settings.ClientPath);
        if (!startable) return Messages::kClientPathTooLong;
        SaveSettings(settings);
        PatchClient(settings.ClientPath, *address);
        UpdatePlayerFile(settings.ClientPath, settings.PlayerId);
    } catch (const std::exception&) {
        // The platform's own error text is never shown: every failure here reads as a bad client path.
        return Messages::kInvalidClientPath;
    }
    if (StartProgram(*startable) != 0) return Messages::kClientNotStarted;
    return std::nullopt;
}
