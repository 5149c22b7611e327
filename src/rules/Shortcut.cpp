#include "Shortcut.h"

#include "Messages.h"
#include "NumericHost.h"

std::string ShortcutServer(const LauncherSettings& settings, const AddressBytes& address) {
    const size_t first = settings.DomainName.find_first_not_of(" \t");
    if (first == std::string::npos) return DottedAddress(address);
    return DottedAddress(address) + " (" +
           settings.DomainName.substr(first, settings.DomainName.find_last_not_of(" \t") + 1 - first) + ")";
}

std::string ShortcutDescription(const std::string& server) { return "Launches Vorthane on " + server; }

std::string ShortcutMadeMessage(const std::string& server) {
    return std::string("The shortcut \"") + kShortcutName + "\" is on your desktop. It starts the game on " + server +
           " with the settings you see now; if anything is wrong then, the launcher opens so you can fix it.";
}

std::string ShortcutPathRefusedMessage(const std::string& launcherPath, const std::string& readBack) {
    return std::string(Messages::kShortcutNotMade) + "\nA shortcut on this Windows cannot hold the launcher's path, " +
           launcherPath + " (it read back as \"" + readBack +
           "\"), nor its short form. Move the launcher to a folder whose name has only letters of your Windows' "
           "language, then make the shortcut again.";
}
