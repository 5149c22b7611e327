#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "rules/RememberedServers.h"

// The remembered servers in the domain name field's drop-down list (the field is a combo box with
// an edit): opened with the mouse or Alt+Down, picked with a click or the arrow keys, and removed
// with Delete while the list is open. A removal is saved by the next save of the settings (Launch,
// or Create a desktop shortcut), which applies it to the list config.ini holds then. The list is
// read and filled when the field first takes the focus or drops down: the window shows without
// waiting for it. It drops down as wide as its widest entry, in the field's font.
class TServerList {
public:
    // Attaches to the combo box `combo`, whose list `read` gives, most recent first, once needed.
    void Attach(HWND combo, std::function<std::vector<RememberedServer>()> read);

    // The field takes the focus or drops down: the list is read and filled now, if it is not yet.
    void Needed();

    // The servers the player removed since the list was filled.
    const std::vector<RememberedServer>& Removed() const { return removed_; }

    // Fills the list anew with `servers`, as a save of the settings left them, its removals in.
    void Refresh(std::vector<RememberedServer> servers);

    // The field's font changed (another DPI): the list's width follows it.
    void FitWidth();

    // The server the list's selection names, once the player picked one.
    std::optional<RememberedServer> Selected() const;

private:
    static LRESULT EditHook(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, void* self);
    // Removes the entry the open list has selected; false when none is.
    bool RemoveSelected();
    void Fill(std::vector<RememberedServer> servers);

    HWND combo_ = nullptr;
    std::function<std::vector<RememberedServer>()> read_;
    bool filled_ = false;
    std::vector<RememberedServer> servers_;
    std::vector<RememberedServer> removed_;
};
