#pragma once
#include <windows.h>

#include <optional>
#include <vector>

#include "rules/RememberedServers.h"

// The remembered servers in the domain name field's drop-down list (the field is a combo box with
// an edit): opened with the mouse or Alt+Down, picked with a click or the arrow keys, and removed
// with Delete while the list is open. What the list holds is saved only by a Launch.
class TServerList {
public:
    // Fills the list of the combo box `combo` with `servers`, most recent first.
    void Attach(HWND combo, std::vector<RememberedServer> servers);

    const std::vector<RememberedServer>& Servers() const { return servers_; }

    // The server the list's selection names, once the player picked one.
    std::optional<RememberedServer> Selected() const;

private:
    static LRESULT EditHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* self);
    // Removes the entry the open list has selected; false when none is.
    bool RemoveSelected();

    HWND combo_ = nullptr;
    std::vector<RememberedServer> servers_;
};
