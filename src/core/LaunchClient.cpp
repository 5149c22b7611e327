#include "LaunchClient.h"

#include <exception>
#include <functional>
#include <utility>

#include "GameFilesBefore.h"
#include "OriginalClient.h"
#include "PatchClient.h"
#include "PlayerFile.h"
#include "SettingsFile.h"
#include "rules/ClientPath.h"
#include "rules/LaunchFailure.h"
#include "rules/Messages.h"
#include "rules/RunErrors.h"
#include "rules/ServerAddress.h"
#include "win32/FileIo.h"
#include "win32/LaunchLock.h"
#include "win32/ModulePath.h"
#include "win32/StartProcess.h"
#include "win32/SystemErrorText.h"

namespace {

// Long enough for another launcher to finish its writes and start its client, short enough that a
// player who clicked is told why nothing happens.
constexpr unsigned long kLaunchLockWaitMs = 10000;

// The step's message: the first line the player knows, then what went wrong and what to do.
std::string FailureMessage(const char* firstLine, LaunchStep step, int errorCode, const std::string& folder) {
    return std::string(firstLine) + "\n" + LaunchFailureCause(step, errorCode, folder, FileErrorText(errorCode));
}

// Runs one step that writes a file; a failure becomes the message the launch shows. One function
// for every step, not a copy per step: the exe stays small.
std::optional<std::string> Run(LaunchStep step, const std::string& folder, const std::function<void()>& run) {
    try {
        run();
        return std::nullopt;
    } catch (const EOriginalNotKept& error) {
        return FailureMessage(Messages::kInvalidClientPath, LaunchStep::KeepingOriginal, error.ErrorCode(), folder);
    } catch (const ECodedError& error) {
        return FailureMessage(Messages::kInvalidClientPath, step, error.ErrorCode(), folder);
    } catch (const std::exception& error) {
        return std::string(Messages::kInvalidClientPath) + "\n" + LaunchFailureCause(step, 0, folder, error.what());
    }
}

LaunchOutcome Refusal(std::string message) { return {std::move(message), Win32Handle()}; }

}  // namespace

LaunchOutcome LaunchClient(const LauncherSettings& settings, bool playerIdConverts) {
    const std::optional<AddressBytes> address = ConvertAddress(settings);
    if (!address) return Refusal(Messages::kInvalidAddress);
    // Text that is no number would read as player 0, which deletes player.dat: never on a typo.
    if (!playerIdConverts) return Refusal(Messages::kInvalidPlayerId);
    if (!IsClientPath(settings.ClientPath)) return Refusal(Messages::kInvalidClientPath);
    if (!FileExists(settings.ClientPath)) return Refusal(Messages::kClientNotFound);
    // Known before anything is written, so a client that cannot be started is left untouched.
    const std::optional<std::string> startable = StartablePath(settings.ClientPath);
    if (!startable) return Refusal(Messages::kClientPathTooLong);

    const LaunchLock lock(kLaunchLockWaitMs);
    if (!lock.held()) return Refusal(Messages::kAnotherLaunch);
    const std::string clientFolder(DirectoryPart(settings.ClientPath));
    if (auto failure = Run(LaunchStep::SavingSettings, ModuleFolder(), [&] { SaveSettings(settings); })) {
        return Refusal(*failure);
    }
    // Read before the game's files are written, so that a failure after the patch can put both back.
    std::optional<GameFilesBefore> before;
    if (auto failure = Run(LaunchStep::WritingPlayerFile, clientFolder, [&] { before.emplace(settings.ClientPath); })) {
        return Refusal(*failure);
    }
    if (auto failure = Run(LaunchStep::PatchingClient, clientFolder,
                           [&] { before->ClientPatched(PatchClient(settings.ClientPath, *address), *address); })) {
        return Refusal(*failure);
    }
    if (auto failure = Run(LaunchStep::WritingPlayerFile, clientFolder,
                           [&] { UpdatePlayerFile(settings.ClientPath, settings.PlayerId); })) {
        return Refusal(*failure + before->PutBack());
    }
    StartedProgram client = StartProgram(*startable);
    if (client.error) {
        return Refusal(FailureMessage(Messages::kClientNotStarted, LaunchStep::StartingClient,
                                      static_cast<int>(client.error), clientFolder) +
                       before->PutBack());
    }
    return {std::nullopt, std::move(client.process)};
}
