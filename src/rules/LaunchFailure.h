#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ClientPatchSites.h"

// The steps of a launch that can fail after the checks, each named in the message it shows.
enum class LaunchStep {
    SavingSettings,
    ReadingPlayerFile,  // read before anything is written, to put it back if a later step fails
    KeepingOriginal,
    PatchingClient,
    WritingPlayerFile,
    StartingClient,
};

// How the player tries a command again, as a failed step's message ends: "press Launch again".
inline constexpr const char* kRetryLaunch = "press Launch again";
inline constexpr const char* kRetryShortcut = "choose \"Create a desktop shortcut\" again";

// The second line of a failed launch's message: what went wrong, in plain words, and what the
// player can do. `errorCode` is the Windows error (or the run-time library's own codes for a
// record cut short and a full disk), `folder` the folder of the file the step writes, and
// `systemText` Windows' own text for the error, used when no plainer words fit. `fileName` names
// that file where the step does not tell it (the record of the client's original may be kept
// under another name); empty, the step's own file is named. `retry` says how to try again: the
// shortcut's save is the Launch's first step too.
std::string LaunchFailureCause(LaunchStep step, int errorCode, const std::string& folder,
                               const std::string& systemText, const std::string& fileName = "",
                               const std::string& retry = kRetryLaunch);

// The message of a command that waited the whole time for another launcher to finish writing.
std::string AnotherLaunchMessage(const std::string& retry);

// Whose file an error concerns: the running game holds its own client and player.dat; anything
// else the launcher keeps is held only by another program, such as a backup tool.
enum class FileKeeper { Game, Launcher };

// Plain words for a file error the player can act on (in use, read-only, access denied, a full
// disk), each ending in what to do, `retry` naming how to try again ("press Launch again"). They
// begin with the file's name where they name it first, in its own letter case. Empty for any
// other error.
std::string PlainFileError(int errorCode, const std::string& file, const std::string& folder,
                           const std::string& retry, FileKeeper keeper);

// What it means when the two copies of a client's record both describe it but disagree about its
// original: each copy's path and the address its original holds. Nothing is written, and what
// the player can do.
std::string DisagreeingRecordsWords(const std::string& recordPath, const AddressBytes& address,
                                    const std::string& otherPath, const AddressBytes& otherAddress);

// What it means when no copy of the record of the client's original that describes the client can
// be read, naming the damaged one: the launcher can no longer give the original back, and the
// game's own repair can.
std::string DamagedRecordWords(const std::string& recordPath);

// The second line of a launch refused for a damaged record, or for two copies that disagree: what
// it means and what to do.
std::string DamagedRecordCause(const std::string& recordPath);
std::string DisagreeingRecordsCause(const std::string& recordPath, const AddressBytes& address,
                                    const std::string& otherPath, const AddressBytes& otherAddress);

// Why a client is refused whose name Windows takes for the device `device`, and what to do.
std::string DeviceNameCause(const std::string& clientPath, const std::string& device);

// What a failed launch's message adds once it has put the game's files back as they were before
// it: that they were left as they were, when `clientNotPutBack` and `playerNotPutBack` are both empty; else a
// line that says which file is in which state, each of them described by its text (what it holds
// now and why it could not be put back) or, when that is empty, as it was.
std::string PutBackNote(const std::string& clientNotPutBack, const std::string& playerNotPutBack);

// The state of a file a failed launch could not put back, for PutBackNote, with `reason` the
// words for the error that stopped it: the client holding this launch's `address` (or, where it
// could not even be opened, `opened` false, perhaps holding it); the client
// changed by another program after this launch wrote it, so that it was left alone; player.dat
// holding `now` (nothing: no file; not `nowReadable`: it could not be read either) where it held
// `before`.
std::string ClientNotPutBack(const AddressBytes& address, bool opened, const std::string& reason);
std::string ClientChangedSinceLaunch();
std::string PlayerFileNotPutBack(const std::optional<std::vector<uint8_t>>& now, bool nowReadable,
                           const std::optional<std::vector<uint8_t>>& before, const std::string& reason);
