#include "LaunchClient.h"

#include <functional>
#include <utility>
#include <variant>

#include "GameFilesBefore.h"
#include "LaunchStep.h"
#include "PatchClient.h"
#include "PlayerFile.h"
#include "SettingsFile.h"
#include "rules/ClientPath.h"
#include "rules/Messages.h"
#include "rules/ServerAddress.h"
#include "rules/SpinRules.h"
#include "win32/FileIo.h"
#include "win32/LaunchLock.h"
#include "win32/ModulePath.h"
#include "win32/StartProcess.h"

namespace {

LaunchOutcome Refusal(std::string message) { return {std::move(message), Win32Handle()}; }

}  // namespace

std::variant<CheckedSettings, std::string> CheckLaunchSettings(const LauncherSettings& settings,
                                                               bool playerIdConverts) {
    const std::optional<AddressBytes> address = ConvertAddress(settings);
    if (!address) return Messages::kInvalidAddress;
    // Text that is no number would read as player 0, which deletes player.dat: never on a typo.
    if (!playerIdConverts) return Messages::kInvalidPlayerId;
    if (!IsClientPath(settings.ClientPath)) return Messages::kInvalidClientPath;
    if (!FileExists(settings.ClientPath)) return Messages::kClientNotFound;
    // Known before anything is written, so a client that cannot be started is left untouched.
    std::optional<std::string> startable = StartablePath(settings.ClientPath);
    if (!startable) return Messages::kClientPathTooLong;
    return CheckedSettings{*address, std::move(*startable)};
}

LaunchOutcome LaunchClient(const LauncherSettings& settings, bool playerIdConverts) {
    const auto checks = CheckLaunchSettings(settings, playerIdConverts);
    if (const auto* refusal = std::get_if<std::string>(&checks)) return Refusal(*refusal);
    const auto& [address, startable] = std::get<CheckedSettings>(checks);

    // Every step that writes fails under the first line the player knows from the launcher's past.
    const auto step = [](LaunchStep which, const std::string& folder, const std::function<void()>& run) {
        return RunStep(Messages::kInvalidClientPath, which, folder, run);
    };
    const LaunchLock lock(kLaunchLockWaitMs);
    if (!lock.held()) return Refusal(Messages::kAnotherLaunch);
    const std::string clientFolder(DirectoryPart(settings.ClientPath));
    if (auto failure = step(LaunchStep::SavingSettings, ModuleFolder(), [&] { SaveSettings(settings); })) {
        return Refusal(*failure);
    }
    // Read before the game's files are written, so that a failure after the patch can put both back.
    std::optional<GameFilesBefore> before;
    if (auto failure = step(LaunchStep::WritingPlayerFile, clientFolder, [&] { before.emplace(settings.ClientPath); })) {
        return Refusal(*failure);
    }
    if (auto failure = step(LaunchStep::PatchingClient, clientFolder,
                            [&] { before->ClientPatched(PatchClient(settings.ClientPath, address), address); })) {
        return Refusal(*failure);
    }
    if (auto failure = step(LaunchStep::WritingPlayerFile, clientFolder,
                            [&] { UpdatePlayerFile(settings.ClientPath, settings.PlayerId); })) {
        return Refusal(*failure + before->PutBack());
    }
    StartedProgram client = StartProgram(startable);
    if (client.error) {
        return Refusal(FailureMessage(Messages::kClientNotStarted, LaunchStep::StartingClient,
                                      static_cast<int>(client.error), clientFolder) +
                       before->PutBack());
    }
    return {std::nullopt, std::move(client.process)};
}

LaunchOutcome LaunchSavedSettings() {
    LauncherSettings settings = LoadSettings();
    // As start-up shows it: the spin field brings the saved value into its range.
    settings.PlayerId = ClampSpinValue(settings.PlayerId, kPlayerIdRange);
    return LaunchClient(settings, true);
}
