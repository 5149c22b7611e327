#include "LaunchClient.h"

#include <functional>
#include <utility>

#include "GameFilesBefore.h"
#include "LaunchStep.h"
#include "PatchClient.h"
#include "PlayerFile.h"
#include "SettingsFile.h"
#include "rules/ClientPath.h"
#include "rules/LaunchFailure.h"
#include "rules/Messages.h"
#include "rules/NameLookupFailure.h"
#include "rules/PlayerFileChange.h"
#include "rules/SavedPlayerId.h"
#include "rules/ServerArguments.h"
#include "rules/ServerAddress.h"
#include "win32/FileIo.h"
#include "win32/LaunchLock.h"
#include "win32/ModulePath.h"
#include "win32/StartProcess.h"

namespace {

LaunchOutcome Refusal(std::string message) {
    LaunchOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

// Every step that writes fails under the first line the player knows from the launcher's past.
std::optional<std::string> Step(LaunchStep step, const std::string& folder, const std::function<void()>& run) {
    return RunStep(Messages::kInvalidClientPath, step, folder, run);
}

// The launch's writes into the game's folder and the client's start, with the lock held.
LaunchOutcome WriteGameFilesAndStart(const LauncherSettings& settings, const CheckedSettings& checked, LaunchedFrom from) {
    const std::string clientFolder(DirectoryPart(settings.ClientPath));
    // Read before the game's files are written, so that a failure after the patch can put both back.
    std::optional<GameFilesBefore> before;
    if (auto failure = Step(LaunchStep::ReadingPlayerFile, clientFolder,
                            [&] { before.emplace(settings.ClientPath, checked.address); })) {
        return Refusal(*failure);
    }
    const auto aboutToWrite = [&](const PatchSpanBytes& span, const PatchSpanBytes& written) {
        before->ClientAboutToBeWritten(span, written);
    };
    if (auto failure = Step(LaunchStep::PatchingClient, clientFolder,
                            [&] { PatchClient(settings.ClientPath, checked.address, aboutToWrite); })) {
        return Refusal(*failure + (before->ClientWriteBegun() ? before->PutBack() : ""));
    }
    if (auto failure = Step(LaunchStep::WritingPlayerFile, clientFolder,
                            [&] { UpdatePlayerFile(settings.ClientPath, settings.PlayerId, from); })) {
        return Refusal(*failure + before->PutBack());
    }
    StartedProgram client = StartProgram(checked.startablePath);
    if (client.error) {
        return Refusal(FailureMessage(Messages::kClientNotStarted, LaunchStep::StartingClient,
                                      static_cast<int>(client.error), clientFolder) +
                       before->PutBack());
    }
    LaunchOutcome started;
    started.client = std::move(client.process);
    return started;
}

// The message that refuses a player ID that deletes player.dat where nobody watches.
std::optional<std::string> NewPlayerRefused(int32_t playerId, LaunchedFrom from) {
    if (PlayerFileChangeFor(playerId, from) != PlayerFileChange::Refuse) return std::nullopt;
    return NewPlayerRefusal(from);
}

// The checks, with the message that refuses the player ID when it is no number the launch may take.
std::variant<CheckedSettings, std::string> CheckSettings(const LauncherSettings& settings,
                                                         const std::optional<std::string>& playerIdRefusal,
                                                         LaunchedFrom from) {
    const std::optional<AddressBytes> address = ConvertAddress(settings.Address);
    if (!address) return Messages::kInvalidAddress;
    if (playerIdRefusal) return *playerIdRefusal;
    if (auto refusal = NewPlayerRefused(settings.PlayerId, from)) return *refusal;
    if (!IsClientPath(settings.ClientPath)) return Messages::kInvalidClientPath;
    if (const std::string_view device = DeviceNameOf(settings.ClientPath); !device.empty()) {
        return std::string(Messages::kInvalidClientPath) + "\n" + DeviceNameCause(settings.ClientPath, std::string(device));
    }
    if (!FileExists(settings.ClientPath)) return Messages::kClientNotFound;
    // Known before anything is written, so a client that cannot be started is left untouched.
    std::optional<std::string> startable = StartablePath(settings.ClientPath);
    if (!startable) return Messages::kClientPathTooLong;
    return CheckedSettings{*address, std::move(*startable)};
}

}  // namespace

std::variant<CheckedSettings, std::string> CheckLaunchSettings(const LauncherSettings& settings, bool playerIdConverts,
                                                               LaunchedFrom from) {
    // Text that is no number would read as player 0, which deletes player.dat: never on a typo.
    return CheckSettings(settings, playerIdConverts ? std::nullopt : std::optional<std::string>(Messages::kInvalidPlayerId),
                         from);
}

LaunchOutcome LaunchClient(const LauncherSettings& settings, bool playerIdConverts,
                           const std::vector<RememberedServer>& removedServers) {
    const auto checks = CheckLaunchSettings(settings, playerIdConverts, LaunchedFrom::Window);
    if (const auto* refusal = std::get_if<std::string>(&checks)) return Refusal(*refusal);
    const CheckedSettings& checked = std::get<CheckedSettings>(checks);
    const LaunchLock lock(kLaunchLockWaitMs);
    if (!lock.held()) return Refusal(AnotherLaunchMessage(kRetryLaunch));
    std::vector<RememberedServer> remembered;
    if (auto failure = Step(LaunchStep::SavingSettings, ModuleFolder(), [&] {
            remembered = SaveLaunchSettings(settings, ServerOf(settings, checked.address), removedServers);
        })) {
        return Refusal(*failure);
    }
    LaunchOutcome outcome = WriteGameFilesAndStart(settings, checked, LaunchedFrom::Window);
    outcome.servers = remembered;
    return outcome;
}

namespace {

// What a one click is to launch: config.ini's settings, with a shortcut's server in place of the
// saved one, and the remembered servers; whether the launch changes config.ini, and the message
// that refuses the player ID it would launch.
struct OneClickSettings {
    LauncherSettings settings;
    std::vector<RememberedServer> servers;
    bool changed = false;
    std::optional<std::string> playerIdRefusal;
};

OneClickSettings SettingsToLaunch(SavedSettings saved, const std::optional<RememberedServer>& named) {
    // A server's shortcut saves its server as a Launch does; plain settings taken as saved are
    // saved again only where the launch changes them.
    OneClickSettings launch{std::move(saved.settings), std::move(saved.servers), named.has_value(), std::nullopt};
    if (named) {
        launch.settings = WithServer(std::move(launch.settings), *named);
    } else if (const std::optional<int32_t> playerId = SavedPlayerId(saved.playerIdText)) {
        launch.settings.PlayerId = *playerId;
    } else {
        // The window would show another value than the one saved, or refuse it: never launched unseen.
        launch.playerIdRefusal = SavedPlayerIdRefusal(saved.playerIdText);
    }
    if (!launch.playerIdRefusal) launch.playerIdRefusal = NewPlayerRefused(launch.settings.PlayerId, LaunchedFrom::OneClick);
    return launch;
}

// A server known by its name is where the name points now, not where it pointed at the last
// launch: the settings move there, or the message that refuses the launch names the name and why.
std::optional<std::string> FollowTheName(OneClickSettings& launch, NameLookup lookUp) {
    LauncherSettings& settings = launch.settings;
    const std::string name = TrimmedName(settings.DomainName);
    if (!settings.AddressFromDomainName || name.empty()) return std::nullopt;
    const NameLookupResult found = lookUp(name);
    if (!found.address) return NameLookupRefusal(name, found.failure);
    launch.changed = launch.changed || found.address != ConvertAddress(settings.Address);
    settings = WithServer(std::move(settings), {*found.address, name, settings.PlayerId});
    return std::nullopt;
}

}  // namespace

OneClickOutcome LaunchSavedSettings(const std::vector<std::string>& serverArguments, NameLookup lookUp) {
    OneClickOutcome outcome;
    const auto refused = [&](std::string message) {
        outcome.launch = Refusal(std::move(message));
        return std::move(outcome);
    };
    // A server's shortcut names its server, taken as strictly as config.ini's values.
    if (!serverArguments.empty()) {
        auto server = ServerOfArguments(serverArguments);
        if (const auto* refusal = std::get_if<std::string>(&server)) return refused(*refusal);
        outcome.server = std::get<RememberedServer>(server);
    }
    // Read under the lock: never a mix of two launchers' saves.
    const LaunchLock lock(kLaunchLockWaitMs);
    if (!lock.held()) return refused(AnotherLaunchMessage(kRetryLaunch));
    std::optional<SavedSettings> saved = LoadSavedSettings();
    if (!saved) return refused(Messages::kNothingSaved);
    OneClickSettings launch = SettingsToLaunch(std::move(*saved), outcome.server);
    outcome.playerIdRefused = launch.playerIdRefusal.has_value();
    if (auto refusal = launch.playerIdRefusal ? std::nullopt : FollowTheName(launch, lookUp)) {
        // Where a lookup last found the name, not where the shortcut was made.
        if (outcome.server) outcome.server = WithLastAddressFound(*outcome.server, launch.servers);
        return refused(*refusal);
    }
    const LauncherSettings& settings = launch.settings;
    const auto checks = CheckSettings(settings, launch.playerIdRefusal, LaunchedFrom::OneClick);
    if (const auto* refusal = std::get_if<std::string>(&checks)) return refused(*refusal);
    const CheckedSettings& checked = std::get<CheckedSettings>(checks);
    const RememberedServer server = ServerOf(settings, checked.address);
    if (launch.changed || launch.servers.empty() || launch.servers.front() != server) {
        const std::vector<RememberedServer> remembered = RememberLaunch(launch.servers, server);
        if (auto failure = Step(LaunchStep::SavingSettings, ModuleFolder(), [&] { SaveSettings(settings, remembered); })) {
            return refused(*failure);
        }
        outcome.launch.servers = remembered;
    }
    LaunchOutcome started = WriteGameFilesAndStart(settings, checked, LaunchedFrom::OneClick);
    started.servers = std::move(outcome.launch.servers);
    outcome.launch = std::move(started);
    return outcome;
}
