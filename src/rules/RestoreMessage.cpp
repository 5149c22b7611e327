#include "RestoreMessage.h"

#include "ClientPath.h"
#include "LaunchFailure.h"
#include "Messages.h"
#include "RunErrors.h"

namespace {

// Words that begin a line begin with a capital.
std::string Sentence(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string Reason(RestoreResult result, const std::string& clientPath, const RestoreDetail& detail) {
    switch (result) {
        case RestoreResult::NoClientChosen: return "No client is chosen. Browse to the game's client.exe first.";
        case RestoreResult::ClientMissing: return "The file is not there.";
        case RestoreResult::NoRecord:
            return "The launcher has kept no original of this file: it keeps one when it first writes a server "
                   "address into the client.";
        case RestoreResult::RecordDamaged: return DamagedRecordWords(detail.recordPath) + " The client is left as it is.";
        case RestoreResult::ClientChanged:
            return "The file was changed since the launcher last wrote it, by an update of the game, say: what it "
                   "holds now is its own original, and it is left as it is.";
        default: break;
    }
    const std::string folder(DirectoryPart(clientPath));
    const std::string plain = PlainFileError(detail.errorCode, "the client", folder, "try again");
    if (!plain.empty()) return Sentence(plain);
    return detail.systemText.empty() ? InOutErrorText(detail.errorCode) : detail.systemText;
}

}  // namespace

std::string RestoreMessage(RestoreResult result, const std::string& clientPath, const RestoreDetail& detail) {
    if (result == RestoreResult::Restored) return "The original server address is back in " + clientPath + ".";
    if (result == RestoreResult::AnotherLaunch) return Messages::kAnotherLaunch;
    const std::string subject = result == RestoreResult::NoClientChosen ? "" : " of " + clientPath;
    return "Could not restore the original server address" + subject + ".\n" + Reason(result, clientPath, detail);
}
