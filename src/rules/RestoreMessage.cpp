#include "RestoreMessage.h"

#include "ClientPath.h"
#include "LaunchFailure.h"
#include "RunErrors.h"

namespace {

// Words that begin a line begin with a capital.
std::string Sentence(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string Reason(RestoreResult result, const std::string& clientPath, int errorCode, const std::string& systemText) {
    switch (result) {
        case RestoreResult::NoClientChosen: return "No client is chosen. Browse to the game's client.exe first.";
        case RestoreResult::ClientMissing: return "The file is not there.";
        case RestoreResult::NoRecord:
            return "The launcher has kept no original of this file: it keeps one when it first writes a server "
                   "address into the client.";
        case RestoreResult::NotTheLaunchersBytes:
            return "The file is not the one whose original the launcher kept: its size, or bytes the launcher never "
                   "writes, differ. It is left as it is.";
        default: break;
    }
    const std::string folder(DirectoryPart(clientPath));
    const std::string plain = PlainFileError(errorCode, "the client", folder, "try again");
    if (!plain.empty()) return Sentence(plain);
    return systemText.empty() ? InOutErrorText(errorCode) : systemText;
}

}  // namespace

std::string RestoreMessage(RestoreResult result, const std::string& clientPath, int errorCode,
                           const std::string& systemText) {
    if (result == RestoreResult::Restored) return "The original server address is back in " + clientPath + ".";
    const std::string subject = result == RestoreResult::NoClientChosen ? "" : " of " + clientPath;
    return "Could not restore the original server address" + subject + ".\n" +
           Reason(result, clientPath, errorCode, systemText);
}
