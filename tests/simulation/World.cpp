/*
 * Plays each launcher command against the in-memory `World`. A launch settles what an earlier save
 * left beside a file, saves config.ini, writes the record's copies, then the client, then
 * player.dat; a restore puts the client back first and refreshes the copies afterwards. The steps
 * that alter a modelled file call `World::Change()` first, which throws `Killed` at the chosen
 * change. Nothing here catches `Killed`, so it reaches the caller with the state as it stood. File
 * failures travel as `FileError`, `NotKept` or `Refused`, and the commands turn them into an
 * `Outcome`.
 */
#include "World.h"

#include <map>
#include <variant>

#include "rules/ClientPath.h"
#include "rules/Joined.h"
#include "rules/LaunchFailure.h"
#include "rules/LeftBeside.h"
#include "rules/Messages.h"
#include "rules/NameLookupFailure.h"
#include "rules/ServerAddress.h"
#include "rules/PlayerFileChange.h"
#include "rules/RestoreMessage.h"
#include "rules/SavedPlayerId.h"
#include "rules/ServerAddress.h"
#include "rules/ServerArguments.h"

namespace sim {

// Decoding is a pure function of the bytes, which few records' bytes share across a search: each is
// decoded once (the checksums take most of a search's time otherwise).
RecordFileContents Decoded(const Bytes& bytes) {
    static std::map<Bytes, RecordFileContents> decoded;
    auto found = decoded.find(bytes);
    if (found == decoded.end()) found = decoded.emplace(bytes, DecodeOriginalRecord(bytes.data(), bytes.size())).first;
    return found->second;
}

namespace {

using Kind = RecordFileContents::Kind;

// Indexed like `World::copies`: 0 is beside the client, 1 in the local application data.
// `NotKept::copy` and `RecordChoice::copy` carry that same index, so the order of both arrays must
// stay in step or a message names the wrong file.
const std::string kCopyPaths[2] = {
    std::string(kClientPath) + ".original",
    "C:\\Users\\player\\AppData\\Local\\Quillmarsh Launcher\\client.exe-0123456789abcdef.original"};

// The Windows errors the model's files meet.
constexpr int kAccessDenied = 5;
constexpr int kSharingViolation = 32;
constexpr int kFileExists = 80;
// Unlike the other errors, this one is thrown once the old file is gone and the new bytes lie
// complete beside it, so `SaveSettings` still counts such a save.
constexpr int kUnableToMoveReplacement = 1176;

// A file operation that fails, with the error the launcher would meet.
struct FileError {
    int code;
};
// A copy of the record the launch could not read or write, so it stops before the client is written.
struct NotKept {
    int code;
    size_t copy;
};
// The choice refused to trust any original.
struct Refused {
    RecordChoice choice;
    // Carried along with the choice because the refusal's message quotes the addresses that the
    // two disagreeing copies hold.
    std::vector<RecordFileContents> contents;
};

Bytes Encoded(const OriginalRecord& record) {
    const OriginalRecordBytes bytes = EncodeOriginalRecord(record);
    return {bytes.begin(), bytes.end()};
}

Outcome Refusal(std::string message, Advice advice = Advice::None, size_t copy = 0) {
    return {false, std::move(message), advice, copy};
}

// --- the record's copies, as RecordFile and OriginalClient handle them -----------------------------

// What a save left beside a place that is free, dealt with as the launcher does, for a file whose
// bytes beside are `shownWhole` and that is `readInPart` or not: the kept copy is made through a
// file beside it (two changes) before the move.
template <typename File>
void Settle(World& world, std::optional<File>& file, std::optional<File>& beside, int& keptAside, bool shownWhole,
            bool readInPart) {
    // A file beside one that is still in place is left alone here; the next write simply replaces
    // it. Only a free place needs a decision.
    if (file || !beside) return;
    switch (WhatLeftBesideMeans(false, true, shownWhole, readInPart)) {
        case LeftBeside::KeepACopyAndMoveIntoPlace:
            // Three changes in all: two for the kept copy, then the move reached by falling
            // through. The counter goes up only after the second, so a kill at either of the first
            // two leaves nothing counted and the file beside still waiting for the next command.
            world.Change();
            world.Change();
            ++keptAside;
            [[fallthrough]];
        case LeftBeside::MoveIntoPlace:
            world.Change();
            file = beside;
            break;
        // The place stays empty in this case, so a record copy then reads as `Kind::Nothing` and
        // config.ini as not there.
        case LeftBeside::KeepAside:
            world.Change();
            ++keptAside;
            break;
        // Returning here skips the reset below, so the file stays beside. While the place is also
        // empty, a later write to it fails with `kFileExists`.
        case LeftBeside::Nothing:
        case LeftBeside::MadeAnew: return;
    }
    // No `Change()` stands between the move or the keeping aside and this reset, so a kill cannot
    // show the same bytes both in place and beside.
    beside.reset();
}

void SettleRecord(World& world, RecordPlace& place) {
    if (!place.beside) return;
    const RecordFileContents contents = Decoded(*place.beside);
    // A record counts as shown whole only if its bytes decode to a record whose `writtenUnknown`
    // is unset. It is not read in part, whereas `SettleConfig` passes the opposite pair.
    Settle(world, place.file, place.beside, place.keptAside,
           contents.kind == Kind::Record && !contents.record.writtenUnknown, false);
}

RecordFileContents ReadCopy(World& world, RecordPlace& place) {
    // Settling comes first because it may put a file into the empty place. Being held matters only
    // if there is then a file to read: an empty place gives `Kind::Nothing` without an error.
    SettleRecord(world, place);
    if (!place.file) return {Kind::Nothing, {}};
    if (place.held) throw FileError{kSharingViolation};
    return Decoded(*place.file);
}

std::vector<RecordFileContents> ReadCopies(World& world) {
    std::vector<RecordFileContents> contents;
    for (size_t i = 0; i < 2; ++i) {
        try {
            contents.push_back(ReadCopy(world, world.copies[i]));
        } catch (const FileError& error) {
            // The first unreadable copy ends the reading, and its index goes with the error so
            // that the message can name its path. Copy 0 may already have been settled when copy 1
            // fails.
            throw NotKept{error.code, i};
        }
    }
    return contents;
}

// A file written whole through a file beside it, as FileBeside writes it: the changes that leave a
// state of their own, and the failures the model's places bring about.
void WriteRecordFile(World& world, RecordPlace& place, const Bytes& bytes) {
    const bool there = place.file.has_value();
    // Without a file in place, the bytes beside may be the last ones left, so the write gives up
    // before any change. With a file in place they are replaced below.
    if (!there && place.beside) throw FileError{kFileExists};  // never written over
    if (place.unwritable) throw FileError{kAccessDenied};
    world.Change();
    place.beside = bytes;
    // The new bytes get written beside, but a held file cannot be replaced, so they are deleted
    // again. That makes two changes, and the old file stays as it was; a kill at the second leaves
    // the new bytes beside.
    if (place.held) {
        world.Change();
        place.beside.reset();
        throw FileError{kSharingViolation};
    }
    if (there && place.moveFails) {
        // Cleared at once, so the failure happens a single time and a later write can go through.
        place.moveFails = false;
        world.Change();
        place.file.reset();  // Windows removed the old file, and the move that follows fails: the copy beside stays
        throw FileError{kUnableToMoveReplacement};
    }
    world.Change();
    // Only a write that went through reaches this point, so a failed one leaves `previous` and
    // `faulted` alone. After the first write to an empty place, `previous` is empty too.
    place.previous = place.file;
    place.file = bytes;
    place.beside.reset();
    place.faulted = false;
}

// Three lists in step, one entry for each copy. An error of 0 means the copy was written or needed
// no write.
struct CopyWrites {
    std::vector<CopyWrite> plan;
    std::vector<bool> written;
    std::vector<int> errors;
};
CopyWrites WriteCopies(World& world, const Decisions& decisions, const std::vector<RecordFileContents>& contents,
                       const OriginalRecord& record) {
    CopyWrites writes;
    for (size_t i = 0; i < 2; ++i) {
        const CopyWrite plan = decisions.planCopyWrite(contents[i], record);
        writes.plan.push_back(plan);
        writes.written.push_back(false);
        // `Never` attempts no write and so meets no error of its own; it is given `kFileExists` so
        // that a launch stopped by this copy has a code to report.
        writes.errors.push_back(plan == CopyWrite::Never ? kFileExists : 0);
        if (plan != CopyWrite::Required && plan != CopyWrite::IfItCan) continue;
        try {
            WriteRecordFile(world, world.copies[i], Encoded(record));
            writes.written.back() = true;
        } catch (const FileError& error) {
            // A failure is noted and not thrown, so the second copy is still tried when the first
            // cannot be written. The caller decides whether it matters: `KeepOriginal` asks
            // `CopyThatStopsTheLaunch`, while `Restore` ignores the result.
            writes.errors.back() = error.code;
        }
    }
    return writes;
}

// Must run while `world.client` still holds the bytes from before the patch, since both the choice
// and the new record are worked out from them. It returns normally only when the launch may go on
// to write the client. When it throws `NotKept` after the writes, one copy may already have been
// renewed.
void KeepOriginal(World& world, const Decisions& decisions, const PatchSpanBytes& next) {
    const std::vector<RecordFileContents> contents = ReadCopies(world);
    const RecordChoice choice = decisions.chooseRecord(contents, world.clientSize, world.client);
    if (Refuses(choice)) throw Refused{choice, contents};
    const CopyWrites writes =
        WriteCopies(world, decisions, contents, RecordBeforePatch(choice, contents, world.clientSize, world.client, next));
    if (const std::optional<size_t> stop = CopyThatStopsTheLaunch(writes.plan, writes.written)) {
        throw NotKept{writes.errors[*stop], *stop};
    }
}

// The advice of a copy that stopped a command: what the player does about its error.
Advice AdviceFor(int code) {
    // Only these two errors have a remedy for the player to follow; others, such as 80 and 1176,
    // give no advice.
    if (code == kSharingViolation) return Advice::FreeHeldCopy;
    if (code == kAccessDenied) return Advice::MakeCopyWritable;
    return Advice::None;
}

Outcome NotKeptRefusal(const NotKept& error) {
    const std::string& path = kCopyPaths[error.copy];
    const std::string_view folder = DirectoryPart(path);
    return Refusal(Joined({Messages::kInvalidClientPath, "\n",
                           LaunchFailureCause(LaunchStep::KeepingOriginal, error.code, std::string(folder), "",
                                              path.substr(folder.size()))}),
                   AdviceFor(error.code), error.copy);
}

Outcome ChoiceRefusal(const Refused& refused) {
    const RecordChoice& choice = refused.choice;
    // Callers pass only choices that `Refuses` turned down. A disagreement needs both paths and
    // both addresses in its message; what remains is reported as a damaged record.
    if (choice.verdict == RecordChoice::Verdict::Disagree) {
        return Refusal(Joined({Messages::kInvalidClientPath, "\n",
                               DisagreeingRecordsCause(kCopyPaths[choice.copy],
                                                       AddressInSpan(refused.contents[choice.copy].record.original),
                                                       kCopyPaths[choice.other],
                                                       AddressInSpan(refused.contents[choice.other].record.original))}),
                       Advice::MoveDisagreeingCopy);
    }
    return Refusal(Joined({Messages::kInvalidClientPath, "\n", DamagedRecordCause(kCopyPaths[choice.copy])}),
                   Advice::RepairTheGame);
}

// --- config.ini, as SettingsFile handles it ---------------------------------------------------------

void WriteConfigFile(World& world, const Config& next) {
    ConfigPlace& config = world.config;
    const bool there = config.file.has_value();
    // `SaveSettings` settles the place first, so this stops a save only where settling left the
    // file beside in an empty place.
    if (!there && config.beside) throw FileError{kFileExists};
    world.Change();
    config.beside = next;
    if (there && config.moveFails) {
        config.moveFails = false;
        world.Change();
        config.file.reset();
        throw FileError{kUnableToMoveReplacement};
    }
    world.Change();
    config.file = next;
    config.beside.reset();
}

// A copy a save left beside a config.ini that is gone: nothing shows it whole, and the profile API
// reads it entry by entry.
void SettleConfig(World& world) {
    Settle(world, world.config.file, world.config.beside, world.config.keptAside, false, true);
}

// Gives a copy of config.ini's contents, or nothing when there is none, so the caller's values do
// not move when a later save changes the world. Only `FileError` is swallowed; a kill during
// settling still ends the command.
std::optional<Config> LoadSavedSettings(World& world) {
    try {
        SettleConfig(world);
    } catch (const FileError&) {
    }
    return world.config.file;
}

std::vector<RememberedServer> ServersOf(const std::optional<Config>& config) {
    std::vector<RememberedServer> servers;
    if (!config) return servers;
    for (const std::string& entry : config->serverEntries) {
        // An entry that does not parse is left out and the others keep their order. Since a save
        // rewrites the entries from such a list, the unreadable entry is not written back.
        if (auto server = ParseRememberedServer(entry)) servers.push_back(*server);
    }
    return servers;
}

// Saves, and keeps count of what the launcher must remember from then on.
void SaveSettings(World& world, const LauncherSettings& settings, const std::vector<RememberedServer>& servers,
                  const std::vector<RememberedServer>& removed) {
    SettleConfig(world);
    // Starting from what config.ini holds now carries another program's section over into the new
    // file. Settings, player ID text and server entries are replaced.
    Config next = world.config.file.value_or(Config{});
    next.settings = settings;
    next.playerIdText = std::to_string(settings.PlayerId);
    next.serverEntries.clear();
    for (size_t i = 0; i < servers.size() && i < kMaxRememberedServers; ++i) {
        next.serverEntries.push_back(FormatRememberedServer(servers[i]));
    }
    const auto saved = [&] {
        // Removals share one tick and the save gets the next: from clock 4, the removals are dated
        // 5 and the save 6. A server that is both removed and launched in one save therefore
        // counts as remembered. `servers` must not be empty, and its first entry is the one
        // recorded as saved.
        ++world.clock;
        for (const RememberedServer& server : removed) world.removals.push_back({server, world.clock});
        world.saves.push_back({servers.front(), ++world.clock});
    };
    try {
        WriteConfigFile(world, next);
    } catch (const FileError& error) {
        // The save failed once Windows removed config.ini: what it saved is in the copy beside, which
        // the next command takes for config.ini.
        if (error.code == kUnableToMoveReplacement) saved();
        // Thrown on even when the save was counted, so the command still ends in a refusal.
        throw;
    }
    saved();
}

Outcome SaveRefusal(const FileError& error, const char* firstLine = Messages::kInvalidClientPath) {
    return Refusal(Joined({firstLine, "\n", LaunchFailureCause(LaunchStep::SavingSettings, error.code, "C:\\Launcher", "")}));
}

std::vector<RememberedServer> ListToSave(const Decisions& decisions, const std::vector<RememberedServer>& saved,
                                         const Window& window, const RememberedServer& launched) {
    // A null decision, the default, means `MergeServers`, which does not look at the window's own
    // list. Only a replacement is handed that list as well.
    if (decisions.listToSave) return decisions.listToSave(saved, window.list, window.removed, launched);
    return MergeServers(saved, window.removed, launched);
}

// --- the game's files, as LaunchClient writes them and puts them back ---------------------------------

// Deletes or writes player.dat as the launch's player ID asks; a read-only player.dat fails it.
void UpdatePlayerFile(World& world, int32_t playerId, LaunchedFrom from) {
    switch (PlayerFileChangeFor(playerId, from)) {
        case PlayerFileChange::Delete:
            if (!world.playerFile) return;
            // The change is counted before the read-only check, so a kill can land on an attempt
            // that would have failed. With no file to delete there is neither a change nor an
            // error.
            world.Change();
            if (world.playerFileReadOnly) throw FileError{kAccessDenied};
            world.playerFile.reset();
            return;
        case PlayerFileChange::Write:
            world.Change();
            if (world.playerFileReadOnly && world.playerFile) throw FileError{kAccessDenied};
            world.playerFile = static_cast<uint32_t>(playerId);
            return;
        // `Refuse` needs no message here: the window commands and `OneClick` both turn it down
        // before any game file is touched.
        case PlayerFileChange::Refuse:
        case PlayerFileChange::Keep: return;
    }
}

Outcome WriteGameFilesAndStart(World& world, const Decisions& decisions, const LauncherSettings& settings,
                               const AddressBytes& address, LaunchedFrom from) {
    const std::optional<uint32_t> playerBefore = world.playerFile;
    // The patch is made on a copy of the span, so `world.client` stays unpatched until the record
    // is kept. Writing the client first would let a kill leave a patched client with no record of
    // its original.
    PatchSpanBytes next = world.client;
    PatchSpan(next, address);
    try {
        KeepOriginal(world, decisions, next);
    } catch (const NotKept& error) {
        return NotKeptRefusal(error);
    } catch (const Refused& refused) {
        return ChoiceRefusal(refused);
    }
    const PatchSpanBytes before = world.client;
    world.Change();
    world.client = next;
    try {
        UpdatePlayerFile(world, settings.PlayerId, from);
    } catch (const FileError& error) {
        // Put back: the client while it holds what this launch wrote; player.dat as it was.
        if (world.client == next) {
            // Putting the client back is a change of its own, so a kill here leaves the patched
            // client in place, with the record's copies already dealt with.
            world.Change();
            world.client = before;
        }
        const bool playerBack = world.playerFile == playerBefore;
        return Refusal(Joined({Messages::kInvalidClientPath, "\n",
                               LaunchFailureCause(LaunchStep::WritingPlayerFile, error.code, "C:\\Games\\Vorthane", ""),
                               PutBackNote("", playerBack ? "" : "player.dat is not as it was")}));
    }
    return {true, "", Advice::None, 0};
}

}  // namespace

// Starts with build 1, a client of 300001 bytes, a player.dat holding 9 and a config.ini with no
// servers. No record copy exists yet, and the client is its own original until a launch patches
// it.
World::World() {
    builds = 1;
    clientSize = 300000 + builds;
    client = BuildSpan(builds, {172, 16, 0, 0});
    originalSize = clientSize;
    original = client;
    playerFile = 9;
    Config first;
    first.foreign = kForeignSection;
    config.file = first;
}

void World::Change() {
    // Counts first and compares afterwards, so the first change is number 1 and a `killAt` of 0 is
    // not met. The throw comes before the caller alters the file: with `killAt` 3, two changes
    // have taken effect and the third has not.
    if (++changes == killAt) throw Killed{};
}

PatchSpanBytes BuildSpan(int build, const AddressBytes& address) {
    PatchSpanBytes span;
    // Bytes wrap at 256: build 9 starts with 279 - 256 = 23, and its next byte is 30. Builds fewer
    // than 256 apart differ in every byte until the address is written over its part, so a span
    // from the wrong build shows up in a comparison.
    for (size_t i = 0; i < span.size(); ++i) span[i] = static_cast<uint8_t>(build * 31 + i * 7);
    PatchSpan(span, address);
    return span;
}

namespace {

// What a Launch in the window and its "Create a desktop shortcut" share: the checks, and the save
// of the window's values with the list config.ini holds then. The address to go on with, or the
// refusal.
std::variant<AddressBytes, Outcome> CheckAndSave(World& world, const Decisions& decisions, Window& window,
                                                 LaunchedFrom from, const char* firstLine) {
    const LauncherSettings& settings = window.fields;
    const std::optional<AddressBytes> address = ConvertAddress(settings.Address);
    // The three checks on the fields come before config.ini is read or settled, so a refused entry
    // leaves the files untouched.
    if (!address) return Refusal(Messages::kInvalidAddress);
    if (window.playerIdEmpty) return Refusal(Messages::kInvalidPlayerId);
    if (PlayerFileChangeFor(settings.PlayerId, from) == PlayerFileChange::Refuse) return Refusal(NewPlayerRefusal(from));
    const RememberedServer server = ServerOf(settings, *address);
    // The list is read from config.ini at this moment, not taken from when the window opened, so
    // servers saved meanwhile by the other window or a one-click launch take part in the merge.
    const std::vector<RememberedServer> list = ListToSave(decisions, ServersOf(LoadSavedSettings(world)), window, server);
    try {
        SaveSettings(world, settings, list, window.removed);
    } catch (const FileError& error) {
        return SaveRefusal(error, firstLine);
    }
    // Reached only after a save without an error. After a failed one the window keeps its list and
    // its removals, so the next attempt applies them again.
    window.list = list;
    window.removed.clear();
    return *address;
}

}  // namespace

Outcome WindowLaunch(World& world, const Decisions& decisions, int index) {
    Window& window = world.windows[index];
    const auto saved = CheckAndSave(world, decisions, window, LaunchedFrom::Window, Messages::kInvalidClientPath);
    // A refusal leaves the window open. One that comes later, from writing the game's files, does
    // too, although the window's values are saved by then.
    if (const auto* refusal = std::get_if<Outcome>(&saved)) return *refusal;
    Outcome outcome =
        WriteGameFilesAndStart(world, decisions, window.fields, std::get<AddressBytes>(saved), LaunchedFrom::Window);
    if (outcome.done) window.open = false;  // the launcher ends once the client has started
    return outcome;
}

Outcome CreateShortcut(World& world, const Decisions& decisions, int index) {
    const auto saved =
        CheckAndSave(world, decisions, world.windows[index], LaunchedFrom::Shortcut, Messages::kShortcutNotMade);
    if (const auto* refusal = std::get_if<Outcome>(&saved)) return *refusal;
    // A kill here leaves the settings saved without a shortcut. The record, the client and
    // player.dat are not touched by this command.
    world.Change();  // the shortcut's file on the desktop
    return {true, "", Advice::None, 0};
}

Outcome OneClick(World& world, const Decisions& decisions, const std::vector<std::string>& serverWords) {
    std::optional<RememberedServer> named;
    if (!serverWords.empty()) {
        auto server = ServerOfArguments(serverWords);
        if (const auto* refusal = std::get_if<std::string>(&server)) return Refusal(*refusal);
        named = std::get<RememberedServer>(server);
    }
    const std::optional<Config> saved = LoadSavedSettings(world);
    if (!saved) return Refusal(Messages::kNothingSaved);
    LauncherSettings settings = saved->settings;
    // A server named in the arguments forces a save even if it already heads the saved list.
    bool changed = named.has_value();
    std::optional<std::string> playerIdRefusal;
    if (named) {
        settings = WithServer(settings, *named);
    } else if (const std::optional<int32_t> playerId = SavedPlayerId(saved->playerIdText)) {
        settings.PlayerId = *playerId;
    } else {
        // Kept for later instead of returned, so that the check for a new player is skipped when
        // the saved text gives no usable ID. A named server does not look at that text at all.
        playerIdRefusal = SavedPlayerIdRefusal(saved->playerIdText);
    }
    if (!playerIdRefusal && PlayerFileChangeFor(settings.PlayerId, LaunchedFrom::OneClick) == PlayerFileChange::Refuse) {
        return Refusal(NewPlayerRefusal(LaunchedFrom::OneClick), Advice::LaunchInTheWindow);
    }
    if (playerIdRefusal) return Refusal(*playerIdRefusal);
    const std::string name = TrimmedName(settings.DomainName);
    if (settings.AddressFromDomainName && !name.empty()) {
        if (!IsServerAddress(world.nameAddress)) {
            return Refusal(NameLookupRefusal(name, NoServerAddressWords(DottedAddress(world.nameAddress))));
        }
        // Must be worked out before `settings` takes the new address. If the saved address does
        // not convert, the comparison is with an empty optional, which counts as changed and leads
        // to a save.
        changed = changed || world.nameAddress != ConvertAddress(settings.Address);
        settings = WithServer(settings, {world.nameAddress, name, settings.PlayerId});
    }
    const std::optional<AddressBytes> address = ConvertAddress(settings.Address);
    if (!address) return Refusal(Messages::kInvalidAddress);
    const RememberedServer server = ServerOf(settings, *address);
    const std::vector<RememberedServer> servers = ServersOf(saved);
    // Launching the server that already heads the list, with nothing changed, writes no config.ini
    // and so adds no change to be killed at. The empty check also guards `front()`.
    if (changed || servers.empty() || servers.front() != server) {
        try {
            SaveSettings(world, settings, RememberLaunch(servers, server), {});
        } catch (const FileError& error) {
            return SaveRefusal(error);
        }
    }
    return WriteGameFilesAndStart(world, decisions, settings, *address, LaunchedFrom::OneClick);
}

Outcome Restore(World& world, const Decisions& decisions) {
    const std::optional<Config> saved = LoadSavedSettings(world);
    if (!saved || saved->settings.ClientPath.empty()) return Refusal(RestoreMessage(RestoreResult::NoClientChosen, ""));
    std::vector<RecordFileContents> contents;
    try {
        contents = ReadCopies(world);
    } catch (const NotKept& error) {
        return Refusal(RestoreMessage(RestoreResult::FileError, kClientPath,
                                      {.errorCode = error.code, .recordPath = kCopyPaths[error.copy]}),
                       AdviceFor(error.code), error.copy);
    }
    const RecordChoice choice = decisions.chooseRecord(contents, world.clientSize, world.client);
    // Only `Trusted` goes past this switch. The other verdicts return before the client or any
    // copy is written, though reading may already have settled a file left beside.
    switch (choice.verdict) {
        case RecordChoice::Verdict::Trusted: break;
        case RecordChoice::Verdict::Damaged:
            return Refusal(RestoreMessage(RestoreResult::RecordDamaged, kClientPath, {.recordPath = kCopyPaths[choice.copy]}),
                           Advice::RepairTheGame);
        case RecordChoice::Verdict::Disagree:
            return Refusal(RestoreMessage(RestoreResult::RecordsDisagree, kClientPath,
                                          {.recordPath = kCopyPaths[choice.copy],
                                           .address = AddressInSpan(contents[choice.copy].record.original),
                                           .otherRecordPath = kCopyPaths[choice.other],
                                           .otherAddress = AddressInSpan(contents[choice.other].record.original)}),
                           Advice::MoveDisagreeingCopy);
        case RecordChoice::Verdict::OfAnotherClient: return Refusal(RestoreMessage(RestoreResult::ClientChanged, kClientPath));
        case RecordChoice::Verdict::None: return Refusal(RestoreMessage(RestoreResult::NoRecord, kClientPath));
    }
    const OriginalRecord& record = contents[choice.copy].record;
    // A client that already holds the original is not written again, so repeating a restore adds
    // no change for it.
    if (world.client != record.original) {
        world.Change();
        world.client = record.original;
    }
    // Copies are renewed only after the client is back, and their errors are dropped: a copy that
    // cannot be written does not turn a finished restore into a refusal. A record with
    // `writtenUnknown` set is not spread to the other copy.
    if (!record.writtenUnknown) WriteCopies(world, decisions, contents, record);
    return {true, "", Advice::None, 0};
}

LauncherView ViewOf(const World& world, const Decisions& decisions) {
    // Only what the view reads, and may settle, is copied.
    World copy;
    // The settling below happens on the copy, so the caller's world keeps its files beside and its
    // count of changes. `killAt` is not copied and stays 0, so looking at the world cannot be
    // killed.
    copy.clientSize = world.clientSize;
    copy.client = world.client;
    copy.copies[0] = world.copies[0];
    copy.copies[1] = world.copies[1];
    copy.config = world.config;
    LauncherView view;
    const std::optional<Config> config = LoadSavedSettings(copy);
    view.servers = ServersOf(config);
    if (config) view.foreignSection = config->foreign;
    std::vector<RecordFileContents> contents;
    try {
        contents = ReadCopies(copy);
    } catch (const NotKept&) {
        // The servers and the other program's section are already filled in here, so a view that
        // refuses over an unreadable copy still shows what config.ini holds.
        view.refuses = true;
        return view;
    }
    const RecordChoice choice = decisions.chooseRecord(contents, copy.clientSize, copy.client);
    view.refuses = Refuses(choice);
    // For other verdicts `original` stays empty and `size` 0; `refuses` then tells a refusal from
    // having no record to go by.
    if (choice.verdict == RecordChoice::Verdict::Trusted) {
        view.original = contents[choice.copy].record.original;
        view.size = contents[choice.copy].record.clientSize;
    }
    return view;
}

}  // namespace sim
