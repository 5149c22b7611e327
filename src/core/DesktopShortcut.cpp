#include "DesktopShortcut.h"

#include <system_error>
#include <variant>

#include "LaunchClient.h"
#include "LaunchStep.h"
#include "SettingsFile.h"
#include "rules/ClientPath.h"
#include "rules/Joined.h"
#include "rules/Messages.h"
#include "rules/ServerArguments.h"
#include "rules/Shortcut.h"
#include "win32/FileIo.h"
#include "win32/LaunchLock.h"
#include "win32/ModulePath.h"
#include "win32/Ole32.h"
#include "win32/PathForms.h"
#include "win32/ShellLink.h"
#include "win32/SystemErrorText.h"
#include "win32/UserFolders.h"

namespace {

// Saves the shortcut at `path` to run `launcher` for `server` and reads it back as the shell will:
// the program it names, which is `launcher` itself when the shortcut could hold its path.
std::string SaveShortcut(const std::string& path, const std::string& launcher, const RememberedServer& server) {
    SaveShellLink(path, {launcher, "/launch " + ServerArguments(server), FolderAsShown(std::string(DirectoryPart(launcher))),
                         launcher, ShortcutDescription(server)});
    return LoadShellLink(path).program;
}

// Puts `server`'s shortcut on the desktop: the message that it is there, or why it is not.
std::string MakeShortcut(const RememberedServer& server) {
    try {
        const ComApartment apartment;
        if (!apartment.started()) CheckCom(apartment.result(), "COM for the shortcut");
        const std::string shortcut = DesktopFolder() + "\\" + ShortcutName(server) + ".lnk";
        const std::string launcher = ModuleFile();
        const std::string readBack = SaveShortcut(shortcut, launcher, server);
        if (!SameFile(readBack, launcher)) {
            // Some shells keep a program's path in the ANSI code page alone: the short form is ASCII.
            const std::string shortForm = ShortPathOf(launcher);
            if (shortForm.empty() || !SameFile(SaveShortcut(shortcut, shortForm, server), launcher)) {
                RemoveFile(shortcut);  // it would start nothing
                return ShortcutPathRefusedMessage(launcher, readBack);
            }
        }
    } catch (const std::system_error& error) {
        return Joined({Messages::kShortcutNotMade, "\n", SystemErrorText(static_cast<unsigned long>(error.code().value())),
                       " To try again, ", kRetryShortcut, "."});
    }
    return ShortcutMadeMessage(server);
}

}  // namespace

ShortcutOutcome CreateDesktopShortcut(const LauncherSettings& settings, bool playerIdConverts,
                                      const std::vector<RememberedServer>& removedServers) {
    const auto checks = CheckLaunchSettings(settings, playerIdConverts, LaunchedFrom::Shortcut);
    if (const auto* refusal = std::get_if<std::string>(&checks)) return {*refusal, std::nullopt};
    const RememberedServer server = ServerOf(settings, std::get<CheckedSettings>(checks).address);
    ShortcutOutcome outcome;
    {
        // Saved as a launch saves them, never between another launcher's writes.
        const LaunchLock lock(kLaunchLockWaitMs);
        if (!lock.held()) return {AnotherLaunchMessage(kRetryShortcut), std::nullopt};
        if (auto failure = RunStep(Messages::kShortcutNotMade, LaunchStep::SavingSettings, ModuleFolder(),
                                   [&] { outcome.servers = SaveLaunchSettings(settings, server, removedServers); },
                                   kRetryShortcut)) {
            return {*failure, std::nullopt};
        }
    }
    outcome.message = MakeShortcut(server);
    return outcome;
}
