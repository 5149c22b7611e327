/*
 * Turns error codes and file states into the sentences a failed launch shows. LaunchFailureCause
 * names the step, tries the cases that have a meaning of their own in that step, then the general
 * words of PlainFileError, then the system's text, and last InOutErrorText. For a damaged or
 * disagreeing record, the Words function states the facts, and the Cause function puts the failed
 * step before them and the remedy after them. The texts for files not put back are fragments
 * without a full stop, which PutBackNote sets into its own sentence.
 */
#include "LaunchFailure.h"

#include <algorithm>

#include "ClientPath.h"
#include "PlayerRecord.h"
#include "Joined.h"
#include "ServerAddress.h"
#include "RunErrors.h"

namespace {

// Windows error codes the launcher names in plain words.
constexpr int kAccessDenied = 5;
constexpr int kWriteProtected = 19;
constexpr int kSharingViolation = 32;
constexpr int kLockViolation = 33;
constexpr int kHandleDiskFull = 39;
constexpr int kFileExists = 80;
constexpr int kDiskFullCode = 112;
constexpr int kBadExeFormat = 193;
constexpr int kInternalError = 1359;
constexpr int kFileReadOnly = 6009;

// Each phrase is the subject of a sentence: the callers put " failed" right after it.
const char* StepName(LaunchStep step) {
    switch (step) {
        case LaunchStep::SavingSettings: return "Saving the settings in config.ini";
        case LaunchStep::ReadingPlayerFile: return "Reading player.dat";
        case LaunchStep::KeepingOriginal: return "Keeping the original server address of client.exe";
        case LaunchStep::PatchingClient: return "Writing the server address into client.exe";
        case LaunchStep::WritingPlayerFile: return "Writing player.dat";
        case LaunchStep::StartingClient: return "Starting client.exe";
    }
    // Reached only by a value that is none of the enumerators, since each of those returns above.
    return "The launch";
}

// PatchingClient and StartingClient share the default, so a new step is taken to concern
// client.exe until it gets a case of its own.
const char* FileName(LaunchStep step) {
    switch (step) {
        case LaunchStep::SavingSettings: return "config.ini";
        case LaunchStep::ReadingPlayerFile:
        case LaunchStep::WritingPlayerFile: return "player.dat";
        case LaunchStep::KeepingOriginal: return "client.exe.original";
        default: return "client.exe";
    }
}

// What player.dat holds, in words: its player ID, or its length when it is too short for one.
std::string PlayerFileWords(const std::vector<uint8_t>& bytes) {
    // Must come before copy_n, which takes record.size() bytes without looking for the end of the
    // vector. A longer file passes, and only its first bytes are decoded. An empty file is told
    // apart from a missing one: it reads "0 bytes".
    if (bytes.size() < PlayerRecord().size()) return std::to_string(bytes.size()) + " bytes";
    PlayerRecord record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    return "player ID " + std::to_string(DecodePlayerId(record));
}

}  // namespace

// An empty result is the sign by which LaunchFailureCause knows to fall back on the system's text,
// so a new case must return words that are never empty.
std::string PlainFileError(int errorCode, const std::string& file, const std::string& folder,
                           const std::string& retry, FileKeeper keeper) {
    switch (errorCode) {
        case kSharingViolation:
        case kLockViolation:
            return Joined({file,
                           keeper == FileKeeper::Game
                               ? " is in use by another program. Is the game running? Close it and "
                               : " is in use by another program, such as a backup tool or a virus scanner. Wait until "
                                 "it lets go of the file, then ",
                           retry, "."});
        case kFileReadOnly:
            return Joined({file, " in ", FolderAsShown(folder),
                           " is read-only. Clear \"Read-only\" in the file's Properties (right-click it), then ", retry,
                           "."});
        case kAccessDenied:
        case kWriteProtected:
            return Joined({"Windows denied access to ", file, " in ", FolderAsShown(folder),
                           ". The file may be read-only, or the folder may need other rights."});
        case kHandleDiskFull:
        case kDiskFullCode:
        case EInOutError::kDiskFull:
            // Begins in lower case because LaunchFailureCause puts it after "failed: ".
            return Joined({"the disk is full. Free some space on it and ", retry, "."});
    }
    return "";
}

std::string LaunchFailureCause(LaunchStep step, int errorCode, const std::string& folderPath,
                               const std::string& systemText, const std::string& fileName, const std::string& retry) {
    // Only a view: it points into fileName or at a literal from FileName, and both outlast this
    // call.
    const std::string_view file = fileName.empty() ? std::string_view(FileName(step)) : std::string_view(fileName);
    const std::string_view failed = " failed: ";
    // The cases tied to one step come before PlainFileError, which knows access denied too and
    // would answer first with less useful advice. Code 5 while saving the settings tells the
    // player to move the launcher; code 5 while patching passes on to "Windows denied access to
    // client.exe".
    if ((errorCode == kAccessDenied || errorCode == kWriteProtected) && step == LaunchStep::SavingSettings) {
        return Joined({StepName(step), failed, "Windows does not let the launcher write in its folder, ",
                       FolderAsShown(folderPath),
                       ". Move the launcher to a folder you can write to, such as one in your Documents."});
    }
    // Bound to the patching step, because the advice is about the client: the same code while
    // reading player.dat goes on to the general words below.
    if (errorCode == EInOutError::kReadBeyondEnd && step == LaunchStep::PatchingClient) {
        return Joined({StepName(step), failed,
                       "the file is too short to be the game's client. Choose the game's own client.exe."});
    }
    // Shows file and not a fixed name, since the caller may have passed another name for the
    // record.
    if (errorCode == kFileExists && step == LaunchStep::KeepingOriginal) {
        return Joined({StepName(step), failed, "a file named ", file, " in ", FolderAsShown(folderPath),
                       " is not the launcher's, and it is never written over. Move it elsewhere and ", retry, "."});
    }
    if (errorCode == kBadExeFormat && step == LaunchStep::StartingClient) {
        return Joined({StepName(step), failed,
                       "the file is not a program Windows can run. Choose the game's own client.exe."});
    }
    // Windows' own "internal error", met now and then under load: nothing is wrong with the files.
    if (errorCode == kInternalError && step == LaunchStep::StartingClient) {
        return Joined({StepName(step), failed, "Windows could not start the program this time: ", retry, "."});
    }
    // Decides whom a file in use is blamed on: for config.ini and the record the message speaks of
    // a backup tool or a virus scanner, for player.dat and client.exe it asks whether the game is
    // running.
    const bool launchers = step == LaunchStep::SavingSettings || step == LaunchStep::KeepingOriginal;
    const std::string plain = PlainFileError(errorCode, std::string(file), folderPath, retry,
                                             launchers ? FileKeeper::Launcher : FileKeeper::Game);
    // Joined copies its pieces before the statement ends, so the views may point at texts that
    // live no longer than it does.
    return Joined({StepName(step), failed,
                   !plain.empty() ? std::string_view(plain)
                                  : systemText.empty() ? std::string_view(InOutErrorText(errorCode)) : systemText});
}

std::string AnotherLaunchMessage(const std::string& retry) {
    return Joined({"Another launcher is launching the game. Wait until it has finished, then ", retry, "."});
}

std::string DisagreeingRecordsWords(const std::string& recordPath, const AddressBytes& address,
                                    const std::string& otherPath, const AddressBytes& otherAddress) {
    return Joined({"The two copies of the record of its original disagree: ", recordPath,
                   " holds the original server address ", DottedAddress(address), ", and ", otherPath, " holds ",
                   DottedAddress(otherAddress),
                   ". The launcher cannot tell which is right, so it changes nothing."});
}

// The remedy names the Launch button outright, with no retry parameter, so this text fits only a
// failed Launch; DisagreeingRecordsWords carries the part that holds for any command.
std::string DisagreeingRecordsCause(const std::string& recordPath, const AddressBytes& address,
                                    const std::string& otherPath, const AddressBytes& otherAddress) {
    return Joined({StepName(LaunchStep::KeepingOriginal), " failed. ",
                   DisagreeingRecordsWords(recordPath, address, otherPath, otherAddress),
                   " Move the copy whose address is not the one the game came with to another folder, where it "
                   "stays yours, then press Launch again."});
}

std::string DamagedRecordWords(const std::string& recordPath) {
    return Joined({"The record of its original, ", recordPath,
                   ", is damaged, and no other copy of it can be read: the launcher can no longer give the client's "
                   "original server address back. To get the original client back, repair the game with its own repair "
                   "tool, or reinstall it."});
}

// DamagedRecordWords ends with its own full stop, so the piece after it begins with a space and a
// new sentence.
std::string DamagedRecordCause(const std::string& recordPath) {
    return Joined({StepName(LaunchStep::KeepingOriginal), " failed. ", DamagedRecordWords(recordPath),
                   " The launcher never writes over the damaged record. Only to accept the client's present bytes as "
                   "its original, move that file elsewhere and press Launch again."});
}

std::string DeviceNameCause(const std::string& clientPath, const std::string& device) {
    // Cutting off as many characters as the directory part has leaves the bare file name, which is
    // what Windows matches against its devices.
    return Joined({"Windows takes a file named ", std::string_view(clientPath).substr(DirectoryPart(clientPath).size()),
                   " for its device ", device,
                   ", so the launcher cannot open it. Rename the client, or choose the game's own client.exe."});
}

// The first answer begins with a space, to go on in the line of the cause; the other begins with a
// line break, to stand on a line of its own. When just one text is empty, its file is still named:
// "client.exe is as it was; " and then the words for player.dat.
std::string PutBackNote(const std::string& clientNotPutBack, const std::string& playerNotPutBack) {
    if (clientNotPutBack.empty() && playerNotPutBack.empty()) return " The game's files were left as they were.";
    return Joined({"\nPutting the game's files back failed too: ",
                   clientNotPutBack.empty() ? std::string_view("client.exe is as it was") : clientNotPutBack, "; ",
                   playerNotPutBack.empty() ? std::string_view("player.dat is as it was") : playerNotPutBack, "."});
}

// The reason stands in brackets inside the fragment, so it should come without a full stop.
std::string ClientNotPutBack(const AddressBytes& address, bool opened, const std::string& reason) {
    return Joined({opened ? "client.exe still holds this launch's server address, "
                          : "client.exe could not be opened to put it back, and may still hold this launch's server "
                            "address, ",
                   DottedAddress(address), " (", reason, ")"});
}

// Has no full stop, because PutBackNote puts "; " after it.
std::string ClientChangedSinceLaunch() {
    return "client.exe was changed by another program after this launch wrote it, and is left as it is";
}

std::string PlayerFileNotPutBack(const std::optional<std::vector<uint8_t>>& now, bool nowReadable,
                           const std::optional<std::vector<uint8_t>>& before, const std::string& reason) {
    // nowReadable is asked first: a file that could not be read may leave now empty, which would
    // otherwise be told as "is missing".
    const std::string state = !nowReadable ? "cannot be read" : now ? "holds " + PlayerFileWords(*now) : "is missing";
    const std::string was = before ? "it held " + PlayerFileWords(*before) : std::string("there was none");
    return Joined({"player.dat ", state, ", where before this launch ", was, " (", reason, ")"});
}
