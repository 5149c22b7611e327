#pragma once
#include <windows.h>

// The launcher's own items in its window's system menu (the title-bar icon, Alt+Space), below
// Windows' own after a separator. Their IDs are system commands: below 0xF000, with the low four
// bits clear, which Windows uses itself.
enum SystemMenuItem : UINT {
    IDM_RESTORE_ORIGINAL = 0x0010,  // "Restore the original server address"
    IDM_CREATE_SHORTCUT = 0x0020,   // "Create a desktop shortcut", access key O
};

// Adds the launcher's items to the window's system menu.
void AddSystemMenuItems(HWND window);

// The item a WM_SYSCOMMAND's command names, or 0 for one of Windows' own.
UINT SystemMenuItemOf(WPARAM command);

// Enables or greys out one of the items, as the menu opens (WM_INITMENUPOPUP).
void EnableSystemMenuItem(HMENU menu, SystemMenuItem item, bool enabled);
