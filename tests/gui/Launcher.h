#pragma once
#include <windows.h>

#include <string>

#include "support/TestFiles.h"
#include "support/RegistryValue.h"
#include "support/TestProcess.h"
#include "Dialogs.h"
#include "support/WindowDriver.h"
#include "ui/ControlIds.h"

// The real launcher, copied into a folder of its own and driven through its window.

inline constexpr const char* kLauncherTitle = "Vorthane: Quillmarsh Launcher";

// One entry of config.ini.
struct ConfigEntry {
    const char* section;
    const char* key;
};
inline constexpr ConfigEntry kClientPathEntry{"Path to client.exe", "Path to client.exe"};
inline constexpr ConfigEntry kAddressEntries[4] = {{"Server IP address", "Part 1"},
                                                   {"Server IP address", "Part 2"},
                                                   {"Server IP address", "Part 3"},
                                                   {"Server IP address", "Part 4"}};
inline constexpr ConfigEntry kDomainNameEntry{"Server domain name", "Server domain name"};
inline constexpr ConfigEntry kPlayerIdEntry{"Player ID", "Player ID"};

// A fresh folder holding a copy of the launcher, so that the config.ini beside it is the test's
// own, and a game folder beside it for the client and its player.dat. The launcher may sit in a
// folder of its own inside, and the folders may have any names.
class LauncherFolder {
public:
    explicit LauncherFolder(const std::string& launcherFolder = "", const std::string& gameFolder = "game");

    std::string home() const { return home_; }
    std::string exe() const { return home_ + "\\QuillmarshLauncher.exe"; }
    std::string config() const { return home_ + "\\config.ini"; }
    std::string game() const { return game_; }
    std::string client() const { return game() + "\\client.exe"; }
    std::string player() const { return game() + "\\player.dat"; }
    // Where the demo client, started by the launcher, records what it found.
    std::string record() const { return dir_ / "record.txt"; }

    void SetConfig(ConfigEntry entry, const std::string& value) const;
    // The saved value, or "(none)" when config.ini lacks the entry.
    std::string ConfigValue(ConfigEntry entry) const;

private:
    TempDir dir_;
    std::string home_;
    std::string game_;
};

// config.ini as a player's last launch to 10.0.0.1 left it (the domain name and player ID given),
// with the demo client and an old player.dat holding player ID 9.
void PrepareLastLaunch(const LauncherFolder& folder, const std::string& domainName, const std::string& playerId);

// The desktop, for the launchers a test starts: a folder of the test's own.
class TestDesktop {
public:
    TestDesktop();
    std::string folder() const { return dir_.path(); }
    // The shortcut of that name on it.
    std::string shortcut(const std::string& name) const { return dir_ / (name + ".lnk"); }

private:
    TempDir dir_;
    RegistryValue desktop_;
};

// The launcher started from its folder, with the demo client's record variable set, so a client
// it starts records instead of showing a window. Ended with the test if still running.
class Launcher {
public:
    // With `arguments` on its command line ("/restore"), when given.
    explicit Launcher(const LauncherFolder& folder, const std::string& arguments = "");
    // Another copy of the launcher, whose client records to `record`.
    Launcher(const std::string& exe, const std::string& record, const std::string& arguments = "");

    // Waits until the main window shows; throws if a message box shows instead.
    HWND WaitForWindow();
    HWND window() const { return window_; }
    HWND Control(int id) const;
    std::string Field(int id) const { return Text(Control(id)); }
    void SetField(int id, const std::string& text) const { SetText(Control(id), text); }

    DWORD processId() const { return process_.id(); }
    ShownMessage WaitForMessage() const { return WaitForMessageBox(processId()); }
    // True once the launcher has ended by itself, within `timeoutMs`.
    bool WaitForExit(unsigned timeoutMs = kPatienceMs) const { return process_.WaitForExit(timeoutMs); }
    DWORD ExitCode() const { return process_.ExitCode(); }

    // Types `keys` into `field` and returns the text they left there, once the window has
    // handled them.
    std::string TypeAndSettle(int field, const std::string& keys) const;
    // Waits until the window has handled everything posted to it before (see WindowDriver.h).
    void Settle() const { ::Settle(Control(IDC_LABELEDEDIT1)); }
    // The window that takes the keys of the field with this ID: the field itself, or for the domain
    // name field, a combo box, the edit inside it.
    HWND KeyTarget(int id) const;

private:
    RunningProcess process_;
    HWND window_ = nullptr;
};
