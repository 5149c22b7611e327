#include "SystemMenu.h"

#include <algorithm>
#include <iterator>

namespace {

struct ItemSpec {
    SystemMenuItem id;
    const wchar_t* text;
};

constexpr ItemSpec kItems[] = {
    {IDM_RESTORE_ORIGINAL, L"Restore the &original server address"},  // O and D: no item of Windows' own
    {IDM_CREATE_SHORTCUT, L"Create a &desktop shortcut"},              // takes them
};

}  // namespace

void AddSystemMenuItems(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;  // a window without one has nowhere to show them
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const ItemSpec& item : kItems) AppendMenuW(menu, MF_STRING, item.id, item.text);
}

UINT SystemMenuItemOf(WPARAM command) {
    // Windows keeps the low four bits of a system command for its own use.
    const UINT id = static_cast<UINT>(command & 0xFFF0);
    const auto named = [&](const ItemSpec& item) { return item.id == id; };
    return std::any_of(std::begin(kItems), std::end(kItems), named) ? id : 0;
}

void EnableSystemMenuItem(HMENU menu, SystemMenuItem item, bool enabled) {
    EnableMenuItem(menu, item, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}
