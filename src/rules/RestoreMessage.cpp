/*
 * Words the outcome of putting the original server address back: one line on success, otherwise a
 * heading and, on the line below, the reason. RestoreMessage writes the heading and leaves the
 * rest to Reason, which has a text for each result it names and treats the others as file errors,
 * told from the error code in the detail. Sentence then sets the first letter of such an error's
 * text.
 */
#include "RestoreMessage.h"

#include "ClientPath.h"
#include "Joined.h"
#include "LaunchFailure.h"
#include "RunErrors.h"

namespace {

constexpr const char* kRetryRestore = "try again";

// Words that begin a line begin with a capital, but for a file's name, which keeps its own case.
std::string Sentence(std::string text, const std::string& fileName) {
    // With "client.exe.original" as the name, a text that begins with it is left alone; one that
    // begins "the client" becomes "The client".
    if ((fileName.empty() || !text.starts_with(fileName)) && !text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string Reason(RestoreResult result, const std::string& clientPath, const RestoreDetail& detail) {
    switch (result) {
        case RestoreResult::NoClientChosen: return "No client is chosen. Browse to the game's client.exe first.";
        case RestoreResult::NotAClient:
            if (!detail.device.empty()) return DeviceNameCause(clientPath, detail.device);
            return "The path does not name the game's client.exe. Choose it in the launcher's window with Browse and "
                   "press Launch, which saves it.";
        case RestoreResult::ClientMissing: return "The file is not there.";
        case RestoreResult::NoRecord:
            return "The launcher has kept no original of this file: it keeps one when it first writes a server "
                   "address into the client.";
        case RestoreResult::RecordDamaged: return Joined({DamagedRecordWords(detail.recordPath), " The client is left as it is."});
        case RestoreResult::RecordsDisagree:
            return Joined({DisagreeingRecordsWords(detail.recordPath, detail.address, detail.otherRecordPath,
                                                   detail.otherAddress),
                           " Move the copy whose address is not the one the game came with to another folder, where "
                           "it stays yours, then try again."});
        case RestoreResult::ClientChanged:
            return "The file was changed since the launcher last wrote it, by an update of the game, say: what it "
                   "holds now is its own original, and it is left as it is.";
        case RestoreResult::AnotherLaunch: return AnotherLaunchMessage(kRetryRestore);
        // A result added to the enum without a case of its own ends up here too, and is worded
        // from the error code.
        default: break;
    }
    // A record path in the detail means the record is the file that failed; an empty one means the
    // client is.
    const bool ofRecord = !detail.recordPath.empty();
    const std::string& file = ofRecord ? detail.recordPath : clientPath;
    const std::string_view folder = DirectoryPart(file);
    // Cutting the folder off the front leaves the bare name only if DirectoryPart keeps the last
    // separator: "C:\Game\" off "C:\Game\client.exe.original" leaves "client.exe.original".
    const std::string fileName = ofRecord ? file.substr(folder.size()) : "the client";
    const std::string plain =
        PlainFileError(detail.errorCode, fileName, std::string(folder), kRetryRestore, ofRecord ? FileKeeper::Launcher : FileKeeper::Game);
    // An empty text means there are no plain words for this code; then the system's own text
    // serves, and the general one for the code where that is empty too. The client goes without a
    // file name here, since "the client" is ordinary words and takes the capital.
    if (!plain.empty()) return Sentence(plain, ofRecord ? fileName : "");
    return detail.systemText.empty() ? InOutErrorText(detail.errorCode) : detail.systemText;
}

}  // namespace

std::string RestoreMessage(RestoreResult result, const std::string& clientPath, const RestoreDetail& detail) {
    if (result == RestoreResult::Restored) return Joined({"The original server address is back in ", clientPath, "."});
    // Without a path (none chosen, or config.ini not read while another launcher wrote) it names none.
    const bool named = !clientPath.empty() && result != RestoreResult::NoClientChosen;
    return Joined({"Could not restore the original server address", named ? " of " : "",
                   named ? std::string_view(clientPath) : std::string_view(), ".\n", Reason(result, clientPath, detail)});
}
