#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/ClientPatchSites.h"
#include "rules/LauncherSettings.h"
#include "rules/OriginalRecord.h"
#include "rules/RecordChoice.h"
#include "rules/RememberedServers.h"

// A model of the files a player's launcher keeps and the game's files it writes, in memory, for
// the simulation: each launcher command runs the launcher's own decisions (src/rules) over it in
// the order the launcher's core makes its changes, so that a kill can land before any change.
namespace sim {

using Bytes = std::vector<uint8_t>;

// The decisions the simulation runs, the launcher's own unless a test puts an older one in place
// to show that the simulation finds what it gets wrong.
struct Decisions {
    RecordChoice (*chooseRecord)(const std::vector<RecordFileContents>& copies, uint64_t size,
                                 const PatchSpanBytes& span) = ChooseRecord;
    CopyWrite (*planCopyWrite)(const RecordFileContents& copy, const OriginalRecord& record) = PlanCopyWrite;
    // The list a window's save writes, from the one config.ini holds, the window's own list, the
    // servers the player removed in the window and the launched server.
    std::vector<RememberedServer> (*listToSave)(const std::vector<RememberedServer>& saved,
                                                const std::vector<RememberedServer>& windowList,
                                                const std::vector<RememberedServer>& removed,
                                                const RememberedServer& launched) = nullptr;  // MergeServers
};

// One place of a copy of the client's record: beside the client, or in the local application data.
struct RecordPlace {
    std::optional<Bytes> file;
    std::optional<Bytes> beside;  // "<name>.new", left by a save that did not finish
    int keptAside = 0;            // files moved to "<name>.kept..." for the player
    bool unwritable = false;      // a folder that takes no new file
    bool held = false;            // another program holds the file open
    bool moveFails = false;       // the next move into place fails once Windows removed the old file
    // Changed by something other than the launcher (lost, damaged, an older copy brought back)
    // since the launcher last wrote it: the model allows one such copy at a time.
    bool faulted = false;
    std::optional<Bytes> previous;  // what it held before the launcher last wrote it, as a backup keeps it
};

// config.ini: the seven values, the launcher's own section, and another program's section.
struct Config {
    LauncherSettings settings;
    std::string playerIdText;
    std::vector<std::string> serverEntries;  // "Server 1" ... as written
    std::string foreign;
    bool operator==(const Config&) const = default;
};
struct ConfigPlace {
    std::optional<Config> file;
    std::optional<Config> beside;
    int keptAside = 0;
    bool moveFails = false;
};

// A launcher's window, opened at some time, with what the player did in it since.
struct Window {
    bool open = false;
    LauncherSettings fields;
    bool playerIdEmpty = false;
    std::vector<RememberedServer> list;
    std::vector<RememberedServer> removed;
};

// What a refusal advises the player to do, as the simulation takes it when the player follows it.
enum class Advice {
    None,
    FreeHeldCopy,         // wait until the other program lets go of the copy
    MakeCopyWritable,     // give the folder or file the rights it needs
    MoveDisagreeingCopy,  // move away the copy whose address is not the one the game came with
    RepairTheGame,        // the game's repair gives the original client back
    LaunchInTheWindow,    // Launch in the window, where a new player is made with player ID 0
};

// How a command ended: the message it showed (empty when it went through) and what it advises.
struct Outcome {
    bool done = false;
    std::string message;
    Advice advice = Advice::None;
    size_t copy = 0;  // the copy the advice names
};

// What the copy's bytes hold, as the launcher decodes them.
RecordFileContents Decoded(const Bytes& bytes);

// A launcher killed at a change: the model stays as the changes before left it.
struct Killed {};

struct World {
    World();

    // The game's side.
    uint64_t clientSize = 0;
    PatchSpanBytes client{};
    // The client's latest original: what it held before the launcher first wrote it, since the game
    // last changed it itself. A restore must give back exactly this, or refuse.
    uint64_t originalSize = 0;
    PatchSpanBytes original{};
    int builds = 0;
    int updates = 0;
    std::optional<uint32_t> playerFile;
    bool playerFileReadOnly = false;
    AddressBytes nameAddress{10, 0, 1, 1};  // where the server's domain name points
    int nameMoves = 0;

    // The launcher's side.
    RecordPlace copies[2];  // beside the client, and in the local application data
    ConfigPlace config;
    Window windows[2];
    Outcome last;  // the last refusal, whose advice the player may follow

    // What the launcher must still remember: each save of a server, and each removal a save applied.
    struct Event {
        RememberedServer server;
        int time;
    };
    std::vector<Event> saves;
    std::vector<Event> removals;
    int clock = 0;

    // Kills: the change at which the running command is killed (0: none), and the changes counted.
    int killAt = 0;
    int changes = 0;
    void Change();
};

// The launcher's commands.
Outcome WindowLaunch(World& world, const Decisions& decisions, int window);
Outcome CreateShortcut(World& world, const Decisions& decisions, int window);
Outcome OneClick(World& world, const Decisions& decisions, const std::vector<std::string>& serverWords);
Outcome Restore(World& world, const Decisions& decisions);

// The launcher's files as a command that holds the launch lock finds them, once it has dealt with
// what a save left beside them: what a restore would give back (the original of the copy it
// trusts; nothing where it would take the client for its own original; or a refusal), the
// remembered servers, and another program's section of config.ini.
struct LauncherView {
    bool refuses = false;
    std::optional<PatchSpanBytes> original;
    uint64_t size = 0;
    std::vector<RememberedServer> servers;
    std::optional<std::string> foreignSection;
};
LauncherView ViewOf(const World& world, const Decisions& decisions);

// The span of a client of build `build` holding `address`.
PatchSpanBytes BuildSpan(int build, const AddressBytes& address);

inline constexpr const char* kClientPath = "C:\\Games\\Vorthane\\client.exe";
inline constexpr const char* kNamedServer = "play.example.org";
inline constexpr const char* kForeignSection = "[Other program]\nkey=value";

}  // namespace sim
