#include "Shortcut.h"

#include "NumericHost.h"

std::string ShortcutServer(const LauncherSettings& settings, const AddressBytes& address) {
    const size_t first = settings.DomainName.find_first_not_of(" \t");
    if (first == std::string::npos) return DottedAddress(address);
    return settings.DomainName.substr(first, settings.DomainName.find_last_not_of(" \t") + 1 - first);
}

std::string ShortcutDescription(const std::string& server) { return "Launches Vorthane on " + server + "."; }

std::string ShortcutMadeMessage(const std::string& server) {
    return std::string("The shortcut \"") + kShortcutName + "\" is on your desktop. It starts the game on " + server +
           " with the settings you see now; if anything is wrong then, the launcher opens so you can fix it.";
}
