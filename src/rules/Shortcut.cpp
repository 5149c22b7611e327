/*
 * Makes the file name, the tooltip and the messages for a server's desktop shortcut. All but the
 * refusal name the server through ServerWords, which prefers the domain name to the address, and
 * where there is a domain name the tooltip and the success message add that it is looked up at
 * each launch.
 */
#include "Shortcut.h"

#include <cstring>

#include "Joined.h"
#include "Messages.h"
#include "ServerAddress.h"
#include "TextCut.h"

namespace {

// The server as the shortcut names it.
std::string ServerWords(const RememberedServer& server) {
    return server.domainName.empty() ? DottedAddress(server.address) : server.domainName;
}

}  // namespace

std::string ShortcutName(const RememberedServer& server) {
    // This fixed start also means the name is never empty when its last character is read below.
    std::string name = "Play Vorthane on ";
    for (const char c : ServerWords(server)) {
        const auto byte = static_cast<unsigned char>(c);
        // "play:1" becomes "play_1". Bytes of non-ASCII letters are 0x80 or above when unsigned,
        // so they stay as they are.
        name += byte < 0x20 || std::strchr("<>:\"/\\|?*", c) ? '_' : c;
    }
    // Windows drops dots and blanks at a name's end: the shortcut would be named otherwise.
    while (name.back() == '.' || name.back() == ' ') name.back() = '_';
    // With ".lnk", within the 255 characters of a file name.
    return std::string(CutToUtf16Length(name, 255 - 4));
}

std::string ShortcutDescription(const RememberedServer& server) {
    return Joined({"Launches Vorthane on ", ServerWords(server),
                   server.domainName.empty() ? "" : " (looked up at each launch)"});
}

std::string ShortcutMadeMessage(const RememberedServer& server) {
    // The name comes from ShortcutName, so the player reads it with its replacements and cut, as
    // the file is called.
    return Joined({"The shortcut \"", ShortcutName(server), "\" is on your desktop. It starts the game on ",
                   ServerWords(server), server.domainName.empty() ? "" : ", looking its address up at each launch,",
                   " for player ID ", std::to_string(server.playerId),
                   "; if anything is wrong then, the launcher opens so you can fix it."});
}

std::string ShortcutPathRefusedMessage(const std::string& launcherPath, const std::string& readBack) {
    return Joined({Messages::kShortcutNotMade, "\nA shortcut on this Windows cannot hold the launcher's path, ",
                   launcherPath, " (it read back as \"", readBack,
                   "\"), nor its short form. Move the launcher to a folder whose name has only letters of your "
                   "Windows' language, then make the shortcut again."});
}
