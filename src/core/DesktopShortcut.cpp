#include "DesktopShortcut.h"

#include <system_error>
#include <variant>

#include "LaunchClient.h"
#include "LaunchStep.h"
#include "SettingsFile.h"
#include "rules/ClientPath.h"
#include "rules/Messages.h"
#include "rules/Shortcut.h"
#include "win32/LaunchLock.h"
#include "win32/ModulePath.h"
#include "win32/Ole32.h"
#include "win32/ShellLink.h"
#include "win32/SystemErrorText.h"

std::string CreateDesktopShortcut(const LauncherSettings& settings, bool playerIdConverts) {
    const auto checks = CheckLaunchSettings(settings, playerIdConverts);
    if (const auto* refusal = std::get_if<std::string>(&checks)) return *refusal;
    {
        // Saved as a launch saves them, never between another launcher's writes.
        const LaunchLock lock(kLaunchLockWaitMs);
        if (!lock.held()) return Messages::kAnotherLaunch;
        if (auto failure = RunStep(Messages::kShortcutNotMade, LaunchStep::SavingSettings, ModuleFolder(),
                                   [&] { SaveSettings(settings); })) {
            return *failure;
        }
    }
    const std::string server = ShortcutServer(settings, std::get<CheckedSettings>(checks).address);
    try {
        const ComApartment apartment;
        if (!apartment.started()) CheckCom(apartment.result(), "COM for the shortcut");
        const std::string launcher = ModuleFile();
        SaveShellLink(DesktopFolder() + "\\" + kShortcutName + ".lnk",
                      {launcher, "/launch", FolderName(ModuleFolder()), launcher, ShortcutDescription(server)});
    } catch (const std::system_error& error) {
        return std::string(Messages::kShortcutNotMade) + "\n" +
               SystemErrorText(static_cast<unsigned long>(error.code().value()));
    }
    return ShortcutMadeMessage(server);
}
