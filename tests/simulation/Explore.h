#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "World.h"

namespace sim {

// What can happen to a player's files: the launcher's commands, the player's doings in a window,
// the game's own changes, and what other programs and faults do to the launcher's files.
enum class EventKind {
    // The launcher's commands; each may be killed at any change it makes.
    WindowLaunch,      // Launch in window `target`
    CreateShortcut,    // "Create a desktop shortcut" in window `target`
    OneClickSaved,     // /launch
    OneClickServer,    // /launch 10.0.0.2 77, a server's shortcut
    OneClickNamed,     // /launch 10.0.1.1 1234 play.example.org, the named server's shortcut
    OneClickZero,      // /launch 10.0.0.3 0, a shortcut an earlier launcher made with player ID 0
    Restore,           // /restore
    // The player in a window.
    OpenWindow,        // window `target` opens, reading config.ini
    TypeAddress,       // 10.0.0.1, player ID 1234
    TypeNewPlayer,     // 10.0.0.2, player ID 0
    TypeEveryone,      // 255.255.255.255, player ID 16581375
    GetIpAddress,      // the named server's address, looked up
    PickFirstServer,   // the first remembered server, picked from the list
    RemoveFirstServer, // the first remembered server, removed with Delete
    FollowAdvice,      // the player does what the last message advised
    // The game and the world.
    GameUpdate,        // the game's update moves the client's own server address
    NewBuild,          // the client is replaced by another build
    GameWritesPlayer,  // the game saves a new player in player.dat
    PlayerReadOnly,    // player.dat made read-only, or writable again
    NameMoves,         // the server's name points to another address
    NameParked,        // the server's name points to 0.0.0.0
    // Other programs and faults, on record copy `target` or config.ini.
    LoseCopy,
    DamageCopy,        // its original's part: it cannot be read
    DamageList,        // its list of written spans: its original still can
    OlderCopyBack,     // a backup brings back what it held before the launcher last wrote it
    ToggleUnwritable,  // its folder takes no new file, or does again
    ToggleHeld,        // another program holds it, or lets go
    CopyMoveFails,     // its next move into place fails once Windows removed the old file
    ConfigMoveFails,   // config.ini's next move into place fails so
};

struct Event {
    EventKind kind;
    int target = 0;  // the window or the copy
    int killAt = 0;  // for a command: the change it is killed before (0: none)
};

std::string Describe(const Event& event);

// Every event, with its targets, once (kills not counted).
const std::vector<Event>& Alphabet();

bool IsCommand(EventKind kind);

// Whether the event can happen now: a window's event needs the window open; a fault needs a second
// holder of the original that no fault touched: the other copy, or the client itself while it holds
// its original (the launcher keeps two copies so that one fault loses nothing; a fault on the only
// holder loses what it held whatever the launcher does).
bool Enabled(const World& world, const Event& event);

// Runs the event; a command killed at its change leaves the world as its changes before left it.
Outcome Apply(World& world, const Decisions& decisions, const Event& event);

// What the checks after an event need to know of the world before it.
struct Before {
    bool playerFile = false;          // player.dat was there
    bool playerMayBeDeleted = false;  // the event is a Launch in the window with player ID 0
};
Before BeforeEvent(const World& world, const Event& event);

// What must hold after every event: a violation in words.
std::optional<std::string> Violation(const Before& before, const World& after, const Event& event,
                                     const Outcome& outcome, const Decisions& decisions);

// The search: every sequence of events up to `depth`, each command also killed at each of its
// changes; then `randomSequences` seeded sequences of `length` events, each drawn from a random
// part of the alphabet (swarm testing: a few kinds of events at a time meet more often).
struct Report {
    uint64_t sequences = 0;
    uint64_t events = 0;
    std::optional<std::string> violation;
    std::vector<Event> path;  // the sequence that broke it
};
Report ExploreAll(const Decisions& decisions, int depth);
Report ExploreRandom(const Decisions& decisions, uint64_t seed, int randomSequences, int length);

std::string Describe(const Report& report);

}  // namespace sim
