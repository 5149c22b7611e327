/*
 * Drives a simulated set of launcher files through sequences of events and stops at the first
 * state that breaks a rule. Search::Step carries each event: BeforeEvent notes what the checks
 * need, Apply runs the event through Run, and Violation judges the world that results. ExploreAll
 * branches from copies of the world, while ExploreRandom walks one world per sequence. Enabled has
 * to approve an event before it is run, because Run takes a window's list or a copy's file as
 * present without looking.
 */
#include "Explore.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "rules/ServerAddress.h"

namespace sim {
namespace {

using Kind = EventKind;

// The text of a kind with a target ends in "window" or "record copy", because Describe appends the
// number: LoseCopy with target 0 reads "lost: record copy 1".
const char* Name(EventKind kind) {
    switch (kind) {
        case Kind::WindowLaunch: return "Launch in window";
        case Kind::CreateShortcut: return "Create a desktop shortcut in window";
        case Kind::OneClickSaved: return "/launch";
        case Kind::OneClickServer: return "/launch 10.0.0.2 77";
        case Kind::OneClickNamed: return "/launch 10.0.1.1 1234 play.example.org";
        case Kind::OneClickZero: return "/launch 10.0.0.3 0";
        case Kind::Restore: return "/restore";
        case Kind::OpenWindow: return "open window";
        case Kind::TypeAddress: return "type 10.0.0.1 and player ID 1234 in window";
        case Kind::TypeNewPlayer: return "type 10.0.0.2 and player ID 0 in window";
        case Kind::TypeEveryone: return "type 255.255.255.255 and player ID 16581375 in window";
        case Kind::GetIpAddress: return "Get IP address of play.example.org in window";
        case Kind::PickFirstServer: return "pick the first remembered server in window";
        case Kind::RemoveFirstServer: return "remove the first remembered server in window";
        case Kind::FollowAdvice: return "the player follows the last message's advice";
        case Kind::GameUpdate: return "the game updates the client's own address";
        case Kind::NewBuild: return "the client is replaced by another build";
        case Kind::GameWritesPlayer: return "the game saves a new player in player.dat";
        case Kind::PlayerReadOnly: return "player.dat made read-only, or writable";
        case Kind::NameMoves: return "play.example.org moves to another address";
        case Kind::NameParked: return "play.example.org is parked at 0.0.0.0";
        case Kind::LoseCopy: return "lost: record copy";
        case Kind::DamageCopy: return "damaged: record copy";
        case Kind::DamageList: return "list damaged: record copy";
        case Kind::OlderCopyBack: return "an older version brought back: record copy";
        case Kind::ToggleUnwritable: return "made unwritable, or writable: record copy";
        case Kind::ToggleHeld: return "held by another program, or freed: record copy";
        case Kind::CopyMoveFails: return "the next move into place fails after removing: record copy";
        case Kind::ConfigMoveFails: return "config.ini's next move into place fails after removing it";
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new kind lacks its text.
    return "?";
}

// Decides which kinds Alphabet lists twice, for targets 0 and 1, and for which Describe prints a
// number. A kind left to the default happens with target 0 only.
bool HasTarget(EventKind kind) {
    switch (kind) {
        case Kind::WindowLaunch:
        case Kind::CreateShortcut:
        case Kind::OpenWindow:
        case Kind::TypeAddress:
        case Kind::TypeNewPlayer:
        case Kind::TypeEveryone:
        case Kind::GetIpAddress:
        case Kind::PickFirstServer:
        case Kind::RemoveFirstServer:
        case Kind::LoseCopy:
        case Kind::DamageCopy:
        case Kind::DamageList:
        case Kind::OlderCopyBack:
        case Kind::ToggleUnwritable:
        case Kind::ToggleHeld:
        case Kind::CopyMoveFails: return true;
        default: return false;
    }
}

// The kinds Enabled refuses while their window is closed. OpenWindow is not among them, since it
// needs the opposite.
bool IsWindowEvent(EventKind kind) {
    return kind == Kind::WindowLaunch || kind == Kind::CreateShortcut || kind == Kind::TypeAddress ||
           kind == Kind::TypeNewPlayer || kind == Kind::TypeEveryone || kind == Kind::GetIpAddress ||
           kind == Kind::PickFirstServer || kind == Kind::RemoveFirstServer;
}

// The faults that change or remove what a copy holds. Toggles and failing moves leave the file's
// bytes alone when they happen, so Enabled asks for no second holder of the original for them.
bool IsFault(EventKind kind) {
    return kind == Kind::LoseCopy || kind == Kind::DamageCopy || kind == Kind::DamageList || kind == Kind::OlderCopyBack;
}

// Clearing playerIdEmpty makes a 0 count as typed, which BeforeEvent tells apart from an empty
// field.
void Type(Window& window, const AddressBytes& address, int32_t playerId) {
    LauncherSettings& fields = window.fields;
    fields.Address = AddressOf(address);
    fields.AddressFromDomainName = false;
    fields.PlayerId = playerId;
    window.playerIdEmpty = false;
}

// The window as it opens: config.ini read as the start-up fill reads it, without the lock.
void Open(World& world, int index) {
    Window& window = world.windows[index];
    // A fresh Window drops what was typed, listed or removed the last time it was open.
    window = Window{};
    window.open = true;
    if (world.config.file) {
        window.fields = world.config.file->settings;
        for (const std::string& entry : world.config.file->serverEntries) {
            // An entry that does not parse is left out of the window's list, and the rest are
            // still read.
            if (auto server = ParseRememberedServer(entry)) window.list.push_back(*server);
        }
    }
    if (window.fields.ClientPath.empty()) window.fields.ClientPath = kClientPath;  // the player browses to it
}

// Needs a file longer than `at`. Flipping the same byte again restores it but leaves `faulted`
// set, so the copy still does not count as an intact holder in Enabled.
void Flip(RecordPlace& place, size_t at) {
    (*place.file)[at] ^= 0x40;
    place.faulted = true;
}

Outcome FollowTheAdvice(World& world, const Decisions& decisions) {
    // Copied before the reset: the switch still needs the advice and the copy's number, while
    // clearing world.last keeps the same advice from being followed twice.
    const Outcome advised = world.last;
    world.last = {};
    switch (advised.advice) {
        case Advice::FreeHeldCopy: world.copies[advised.copy].held = false; break;
        case Advice::MakeCopyWritable: world.copies[advised.copy].unwritable = false; break;
        case Advice::MoveDisagreeingCopy:
            // The player moves away the copy whose original address is not the one the game came with.
            for (RecordPlace& place : world.copies) {
                if (!place.file) continue;
                const RecordFileContents contents = Decoded(*place.file);
                if (contents.kind == RecordFileContents::Kind::Record &&
                    AddressInSpan(contents.record.original) != AddressInSpan(world.original)) {
                    // Only the first such copy goes; the break leaves the other where it is.
                    place.file.reset();
                    break;
                }
            }
            break;
        case Advice::RepairTheGame:
            world.client = world.original;
            // Address bytes and size go back together, since Violation compares both with the
            // original.
            world.clientSize = world.originalSize;
            break;
        case Advice::LaunchInTheWindow:
            // To make a new player, as the message says: player ID 0 and Launch, in the window.
            Open(world, 0);
            // Set after Open, which fills the fields from config.ini and would overwrite it.
            world.windows[0].fields.PlayerId = 0;
            return WindowLaunch(world, decisions, 0);
        case Advice::None: break;
    }
    return {};
}

Outcome Run(World& world, const Decisions& decisions, const Event& event) {
    // Both references come from the same target whatever the kind; each case uses the one it
    // concerns.
    Window& window = world.windows[event.target % 2];
    RecordPlace& place = world.copies[event.target % 2];
    switch (event.kind) {
        case Kind::WindowLaunch: return WindowLaunch(world, decisions, event.target);
        case Kind::CreateShortcut: return CreateShortcut(world, decisions, event.target);
        case Kind::OneClickSaved: return OneClick(world, decisions, {});
        case Kind::OneClickServer: return OneClick(world, decisions, {"10.0.0.2", "77"});
        case Kind::OneClickNamed: return OneClick(world, decisions, {"10.0.1.1", "1234", kNamedServer});
        case Kind::OneClickZero: return OneClick(world, decisions, {"10.0.0.3", "0"});
        case Kind::Restore: return Restore(world, decisions);
        case Kind::OpenWindow: Open(world, event.target); break;
        case Kind::TypeAddress: Type(window, {10, 0, 0, 1}, 1234); break;
        case Kind::TypeNewPlayer: Type(window, {10, 0, 0, 2}, 0); break;
        case Kind::TypeEveryone: Type(window, {255, 255, 255, 255}, 16581375); break;
        case Kind::GetIpAddress:
            // Keeps the window's player ID. Type clears AddressFromDomainName, so the flag has to
            // be set after this call.
            Type(window, world.nameAddress, window.fields.PlayerId);
            window.fields.DomainName = kNamedServer;
            window.fields.AddressFromDomainName = true;
            break;
        case Kind::PickFirstServer:
            window.fields = WithServer(window.fields, window.list.front());
            // A remembered player ID of 0 shows as an empty field, so a Launch that follows does
            // not count as asking for a new player.
            window.playerIdEmpty = window.list.front().playerId == 0;
            break;
        case Kind::RemoveFirstServer:
            // Only the window's own lists change here, not world.config. The server is copied to
            // `removed` first, because the erase destroys it.
            window.removed.push_back(window.list.front());
            window.list.erase(window.list.begin());
            break;
        case Kind::FollowAdvice: return FollowTheAdvice(world, decisions);
        case Kind::GameUpdate:
            // The counter goes up before use, so two updates in a row write different addresses;
            // the last byte wraps to 0 at 256.
            PatchSpan(world.client, {172, 16, 0, static_cast<uint8_t>(++world.updates)});
            // A change by the game itself makes a new original, and Violation measures the
            // launcher against this one from now on.
            world.original = world.client;
            world.originalSize = world.clientSize;
            break;
        case Kind::NewBuild:
            // Raised before BuildSpan reads it, so size and span belong to the same build: when
            // builds goes from 1 to 2, the size is 300002. The address is the same in each build,
            // so it alone cannot tell two builds apart.
            world.clientSize = 300000 + ++world.builds;
            world.client = BuildSpan(world.builds, {172, 16, 0, 0});
            world.original = world.client;
            world.originalSize = world.clientSize;
            break;
        case Kind::GameWritesPlayer: world.playerFile = 5000 + static_cast<uint32_t>(world.clock); break;
        case Kind::PlayerReadOnly: world.playerFileReadOnly = !world.playerFileReadOnly; break;
        case Kind::NameMoves: world.nameAddress = {10, 0, 1, static_cast<uint8_t>(2 + world.nameMoves++ % 200)}; break;
        case Kind::NameParked: world.nameAddress = {0, 0, 0, 0}; break;
        case Kind::LoseCopy:
            place.file.reset();
            place.faulted = true;
            break;
        case Kind::DamageCopy: Flip(place, 30); break;
        case Kind::DamageList: Flip(place, 150); break;
        case Kind::OlderCopyBack:
            place.file = place.previous;
            place.faulted = true;
            break;
        case Kind::ToggleUnwritable: place.unwritable = !place.unwritable; break;
        case Kind::ToggleHeld: place.held = !place.held; break;
        case Kind::CopyMoveFails: place.moveFails = true; break;
        case Kind::ConfigMoveFails: world.config.moveFails = true; break;
    }
    return {};
}

// The servers the launcher must still remember: each saved at some time and not removed by a save
// since, with fewer than ten other servers saved after it.
std::optional<std::string> ForgottenServer(const World& world, const std::vector<RememberedServer>& read) {
    for (size_t i = 0; i < world.saves.size(); ++i) {
        const World::Event& save = world.saves[i];
        const auto same = [&](const World::Event& other) { return SameServer(other.server, save.server); };
        // Only the latest save of a server is judged. With saves A, B, A, the first A is skipped
        // here and the last one is checked.
        if (std::any_of(world.saves.begin() + static_cast<ptrdiff_t>(i) + 1, world.saves.end(), same)) continue;
        // A removal excuses the launcher only if it is later than the save; one at the same time
        // or before does not.
        if (std::any_of(world.removals.begin(), world.removals.end(),
                        [&](const World::Event& removal) { return same(removal) && removal.time > save.time; })) {
            continue;
        }
        std::vector<RememberedServer> newer;
        for (size_t j = i + 1; j < world.saves.size(); ++j) {
            const RememberedServer& other = world.saves[j].server;
            // Counts different servers, not saves: if B, C and B were saved after A, `newer` holds
            // two.
            if (std::none_of(newer.begin(), newer.end(), [&](const RememberedServer& s) { return SameServer(s, other); })) {
                newer.push_back(other);
            }
        }
        if (newer.size() >= kMaxRememberedServers) continue;
        // The server may stand anywhere in the list; its position is not checked.
        if (std::none_of(read.begin(), read.end(), [&](const RememberedServer& s) { return SameServer(s, save.server); })) {
            return "the launcher no longer remembers " + RememberedServerText(save.server) +
                   ", which a launch went to and nobody removed";
        }
    }
    return std::nullopt;
}

// Gives the dotted address in the span, not hexadecimal digits, so spans that differ only outside
// the address read alike in a message.
std::string Hex(const PatchSpanBytes& span) { return DottedAddress(AddressInSpan(span)); }

}  // namespace

// Targets count from 0 and are shown from 1, while kills already count from 1: Restore with killAt
// 2 reads "/restore, killed before its change 2".
std::string Describe(const Event& event) {
    std::string text = Name(event.kind);
    if (HasTarget(event.kind)) text += " " + std::to_string(event.target + 1);
    if (event.killAt) text += ", killed before its change " + std::to_string(event.killAt);
    return text;
}

// Walks the enumerators by number, so they must stay without gaps and ConfigMoveFails must stay
// last, or a kind would be missed. The order matters too: ExploreRandom draws along it, so a
// change here changes what a seed replays.
const std::vector<Event>& Alphabet() {
    static const std::vector<Event> alphabet = [] {
        std::vector<Event> events;
        for (int kind = 0; kind <= static_cast<int>(Kind::ConfigMoveFails); ++kind) {
            const auto eventKind = static_cast<EventKind>(kind);
            events.push_back({eventKind, 0, 0});
            if (HasTarget(eventKind)) events.push_back({eventKind, 1, 0});
        }
        return events;
    }();
    return alphabet;
}

// Rests on the order of EventKind. A command declared after Restore would not be killed in the
// searches, nor would its outcome reach world.last.
bool IsCommand(EventKind kind) { return kind <= Kind::Restore; }

bool Enabled(const World& world, const Event& event) {
    const Window& window = world.windows[event.target % 2];
    const RecordPlace& place = world.copies[event.target % 2];
    const RecordPlace& other = world.copies[(event.target + 1) % 2];
    if (IsWindowEvent(event.kind) && !window.open) return false;
    // One fault at a time: the other copy holds a record no fault touched, or the client holds its
    // original itself. A fault on the only holder of the original loses it whatever the launcher does.
    if (IsFault(event.kind)) {
        const bool clientIsOriginal = world.client == world.original && world.clientSize == world.originalSize;
        // A copy whose list was damaged may still decode as a record, so `faulted` is asked as
        // well.
        const bool otherHolds =
            !other.faulted && other.file && Decoded(*other.file).kind == RecordFileContents::Kind::Record;
        if (!clientIsOriginal && !otherHolds) return false;
    }
    switch (event.kind) {
        case Kind::OpenWindow: return !window.open;
        case Kind::PickFirstServer:
        case Kind::RemoveFirstServer: return !window.list.empty();
        case Kind::FollowAdvice: return world.last.advice != Advice::None;
        case Kind::GameWritesPlayer: return !world.playerFileReadOnly;
        case Kind::NameParked: return world.nameAddress != AddressBytes{0, 0, 0, 0};
        case Kind::LoseCopy:
        case Kind::DamageCopy:
        // Flip writes at fixed places, so the file has to be there and of a full record's size.
        case Kind::DamageList: return place.file.has_value() && place.file->size() == kOriginalRecordSize;
        // Bringing back what the copy already holds would change nothing.
        case Kind::OlderCopyBack: return place.previous != place.file;
        default: return true;
    }
}

Outcome Apply(World& world, const Decisions& decisions, const Event& event) {
    // Counted anew for each event, so killAt refers to this event's own changes and the searches
    // can read how many there were.
    world.changes = 0;
    world.killAt = event.killAt;
    Outcome outcome;
    try {
        outcome = Run(world, decisions, event);
    } catch (const Killed&) {
        // The launcher is gone, and the window it showed with it.
        if (event.kind == Kind::WindowLaunch || event.kind == Kind::CreateShortcut) world.windows[event.target].open = false;
        // A killed command shows no message, so it leaves no advice to follow either.
        outcome = {};
    }
    // Cleared so that the kill does not carry over to work done on this world outside Apply.
    world.killAt = 0;
    // Other events leave the last command's advice standing, so the player can still follow it
    // several events later.
    if (IsCommand(event.kind)) world.last = outcome;
    return outcome;
}

Before BeforeEvent(const World& world, const Event& event) {
    // Has to be read before Apply, which may change the window's fields and clears world.last when
    // advice is followed. Followed advice is judged by its kind, because its player ID 0 is not in
    // the window yet.
    const Window& window = world.windows[event.target % 2];
    // player.dat goes only where the player sees a Launch with player ID 0 in the window.
    const bool windowNewPlayer = (event.kind == Kind::WindowLaunch && window.fields.PlayerId == 0 && !window.playerIdEmpty) ||
                                 (event.kind == Kind::FollowAdvice && world.last.advice == Advice::LaunchInTheWindow);
    return {world.playerFile.has_value(), windowNewPlayer};
}

// The checks run in order and the first that fails supplies the text; an empty result means that
// all of them held.
std::optional<std::string> Violation(const Before& before, const World& after, const Event& event,
                                     const Outcome& outcome, const Decisions& decisions) {
    // The original the launcher would give back is the client's latest original, or it refuses.
    const LauncherView view = ViewOf(after, decisions);
    if (!view.refuses && view.original && (*view.original != after.original || view.size != after.originalSize)) {
        return "the launcher would give back the original address " + Hex(*view.original) +
               ", not the client's latest original, " + Hex(after.original);
    }
    // With no original on record, the client's present bytes would be taken for it, which is right
    // only while they still are the original.
    if (!view.refuses && !view.original && (after.client != after.original || after.clientSize != after.originalSize)) {
        return "the launcher would take the client's present bytes (address " + Hex(after.client) +
               ") for its original, which holds " + Hex(after.original);
    }
    // Only a /restore that reports itself done is held to this.
    if (event.kind == Kind::Restore && outcome.done &&
        (after.client != after.original || after.clientSize != after.originalSize)) {
        return "/restore reported success, and the client holds " + Hex(after.client) + ", not its original " +
               Hex(after.original);
    }
    if (auto forgotten = ForgottenServer(after, view.servers)) return forgotten;
    if (before.playerFile && !after.playerFile && !before.playerMayBeDeleted) {
        return "player.dat was deleted by " + Describe(event);
    }
    if (view.foreignSection != kForeignSection) return "config.ini lost another program's section";
    return std::nullopt;
}

namespace {

// `path` holds the events from the start to the present one. In All, each Step that returns true
// is followed by one Next, which removes the event again; ExploreRandom never calls Next and
// clears the path itself.
struct Search {
    // A reference, so the caller's decisions must outlive the search.
    const Decisions& decisions;
    Report report;
    std::vector<Event> path;

    // Runs `event` on `world` (a copy where the search goes on from the world before); false once
    // something broke.
    bool Step(World& world, const Event& event, Outcome& outcome) {
        const Before before = BeforeEvent(world, event);
        outcome = Apply(world, decisions, event);
        ++report.events;
        path.push_back(event);
        if (auto violation = Violation(before, world, event, outcome, decisions)) {
            report.violation = violation;
            // Copied at once, because `path` goes on changing as the search unwinds.
            report.path = path;
            return false;
        }
        return true;
    }

    void All(const World& world, int depth) {
        for (const Event& letter : Alphabet()) {
            if (report.violation) return;
            if (!Enabled(world, letter)) continue;
            // The command whole, then killed before each change it makes.
            World whole = world;
            Outcome outcome;
            if (!Step(whole, letter, outcome)) return;
            // The whole run tells how many kills there are to try: a command with 3 changes gives
            // four branches, one whole and one killed before each of changes 1, 2 and 3.
            const int changes = IsCommand(letter.kind) ? whole.changes : 0;
            Next(whole, depth);
            for (int kill = 1; kill <= changes && !report.violation; ++kill) {
                // Starts again from the world before the command, not from what the whole run
                // left.
                World killed = world;
                if (!Step(killed, {letter.kind, letter.target, kill}, outcome)) return;
                Next(killed, depth);
            }
        }
    }

    // `depth` counts the event just run, so at 1 nothing follows. Shorter sequences are counted as
    // well: a search of depth 2 counts each single event and each pair.
    void Next(const World& world, int depth) {
        ++report.sequences;
        if (depth > 1) All(world, depth - 1);
        path.pop_back();
    }
};

}  // namespace

// A depth below 1 still runs single events, because All tries its events before Next looks at the
// depth.
Report ExploreAll(const Decisions& decisions, int depth) {
    Search search{decisions, {}, {}};
    search.All(World(), depth);
    return search.report;
}

Report ExploreRandom(const Decisions& decisions, uint64_t seed, int randomSequences, int length) {
    Search search{decisions, {}, {}};
    // The generator's numbers are fixed by the C++ standard, and plain remainders are used instead
    // of library distributions, so a seed replays the same draws on any platform.
    std::mt19937_64 random(seed);
    const std::vector<Event>& alphabet = Alphabet();
    for (int sequence = 0; sequence < randomSequences && !search.report.violation; ++sequence) {
        std::vector<Event> swarm;
        for (const Event& letter : alphabet) {
            // The draw comes first, so each letter uses up one number whether or not it is kept.
            // Commands and OpenWindow are always in; without the latter, a closed window's events
            // could not happen.
            if (random() % 3 == 0 || IsCommand(letter.kind) || letter.kind == Kind::OpenWindow) swarm.push_back(letter);
        }
        World world;
        search.path.clear();
        for (int step = 0; step < length; ++step) {
            std::vector<Event> enabled;
            for (const Event& letter : swarm) {
                if (Enabled(world, letter)) enabled.push_back(letter);
            }
            // Never empty: the /launch commands and /restore are in each swarm and Enabled always
            // allows them, so the remainder is not taken by zero.
            Event event = enabled[random() % enabled.size()];
            if (IsCommand(event.kind) && random() % 3 == 0) {
                // A trial on a copy finds how many changes the command makes, leaving `world` as
                // it was. It bypasses Step, so it is neither counted nor checked.
                World counted = world;
                Apply(counted, decisions, event);
                // With 4 changes this gives 1 to 4. A command that changes nothing has no point to
                // be killed at and runs whole.
                if (counted.changes > 0) event.killAt = 1 + static_cast<int>(random() % static_cast<uint64_t>(counted.changes));
            }
            Outcome outcome;
            // Returns before the count below, so `sequences` holds only those that ran to their
            // full length.
            if (!search.Step(world, event, outcome)) return search.report;
        }
        ++search.report.sequences;
    }
    return search.report;
}

std::string Describe(const Report& report) {
    std::ostringstream text;
    if (!report.violation) return "no violation";
    text << *report.violation << ", after:";
    for (size_t i = 0; i < report.path.size(); ++i) text << "\n  " << i + 1 << ". " << Describe(report.path[i]);
    return text.str();
}

}  // namespace sim
