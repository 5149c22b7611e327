#pragma once
#include <windows.h>

#include <optional>
#include <vector>

#include "rules/RememberedServers.h"

// The remembered servers in the domain name field's drop-down list (the field is a combo box with
// an edit): opened with the mouse or Alt+Down, picked with a click or the arrow keys, and removed
// with Delete while the list is open. A removal is saved by the next save of the settings (Launch,
// or Create a desktop shortcut), which applies it to the list config.ini holds then.
class TServerList {
public:
    // Fills the list of the combo box `combo` with `servers`, most recent first.
    void Attach(HWND combo, std::vector<RememberedServer> servers);

    // The servers the player removed since the list was filled.
    const std::vector<RememberedServer>& Removed() const { return removed_; }

    // Fills the list anew with `servers`, as a save of the settings left them, its removals in.
    void Refresh(std::vector<RememberedServer> servers);

    // The server the list's selection names, once the player picked one.
    std::optional<RememberedServer> Selected() const;

private:
    static LRESULT EditHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* self);
    // Removes the entry the open list has selected; false when none is.
    bool RemoveSelected();

    void Fill(std::vector<RememberedServer> servers);

    HWND combo_ = nullptr;
    std::vector<RememberedServer> servers_;
    std::vector<RememberedServer> removed_;
};
