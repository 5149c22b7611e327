#include "LaunchFailure.h"

#include "RunErrors.h"

namespace {

// Windows error codes the launcher names in plain words.
constexpr int kAccessDenied = 5;
constexpr int kWriteProtected = 19;
constexpr int kSharingViolation = 32;
constexpr int kLockViolation = 33;
constexpr int kHandleDiskFull = 39;
constexpr int kDiskFullCode = 112;
constexpr int kBadExeFormat = 193;

const char* StepName(LaunchStep step) {
    switch (step) {
        case LaunchStep::SavingSettings: return "Saving the settings in config.ini";
        case LaunchStep::PatchingClient: return "Writing the server address into client.exe";
        case LaunchStep::WritingPlayerFile: return "Writing player.dat";
        case LaunchStep::StartingClient: return "Starting client.exe";
    }
    return "The launch";
}

const char* FileName(LaunchStep step) {
    switch (step) {
        case LaunchStep::SavingSettings: return "config.ini";
        case LaunchStep::WritingPlayerFile: return "player.dat";
        default: return "client.exe";
    }
}

// A folder as a sentence names it: without its closing '\', unless it is a drive's root.
std::string FolderName(std::string folder) {
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
}

}  // namespace

std::string LaunchFailureCause(LaunchStep step, int errorCode, const std::string& folderPath,
                               const std::string& systemText) {
    const std::string folder = FolderName(folderPath);
    const std::string failed = std::string(StepName(step)) + " failed: ";
    const std::string file = FileName(step);
    switch (errorCode) {
        case kSharingViolation:
        case kLockViolation:
            return failed + file + " is in use by another program. Is the game running? Close it and press Launch again.";
        case kAccessDenied:
        case kWriteProtected:
            if (step == LaunchStep::SavingSettings) {
                return failed + "Windows does not let the launcher write in its folder, " + folder +
                       ". Move the launcher to a folder you can write to, such as one in your Documents.";
            }
            return failed + "Windows denied access to " + file + " in " + folder +
                   ". The file may be read-only, or the folder may need other rights.";
        case kHandleDiskFull:
        case kDiskFullCode:
        case EInOutError::kDiskFull:
            return failed + "the disk is full. Free some space on it and press Launch again.";
        case EInOutError::kReadBeyondEnd:
            if (step == LaunchStep::PatchingClient) {
                return failed + "the file is too short to be the game's client. Choose the game's own client.exe.";
            }
            break;
        case kBadExeFormat:
            if (step == LaunchStep::StartingClient) {
                return failed + "the file is not a program Windows can run. Choose the game's own client.exe.";
            }
            break;
    }
    return failed + (systemText.empty() ? InOutErrorText(errorCode) : systemText);
}
