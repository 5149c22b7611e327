/*
 * Drives another program's windows from outside, as a user would: it finds them, reads and sets
 * their text, and sends keys and clicks. Input is posted and returns before it is handled, while
 * text is sent and waits for an answer. A test that reads a result after posting input therefore
 * needs Settle or a polled condition in between. The input goes straight to a window's queue, so
 * it does not depend on where the real mouse or focus is.
 */
#include "WindowDriver.h"

#include "win32/Text.h"

#include <cstring>
#include <stdexcept>

namespace {

struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
    bool failed = false;
};

// An exception must not cross EnumWindows' own frames (on i686 it cannot), so none leaves here.
BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    try {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        // Process id 0 stands for no filter; Children uses it, as the parent already narrows the
        // search.
        if (search->processId == 0 || owner == search->processId) search->found.push_back(window);
        return TRUE;
    } catch (...) {
        // Returning FALSE stops the listing, and the flag lets Checked throw once the system's
        // frames are left.
        search->failed = true;
        return FALSE;
    }
}

std::vector<HWND> Checked(WindowSearch& search) {
    if (search.failed) throw std::runtime_error("listing windows failed");
    return std::move(search.found);
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId) {
    WindowSearch search{processId, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    std::vector<HWND> visible;
    // Hidden windows are dropped here, whereas Children returns hidden ones too.
    for (HWND window : Checked(search))
        if (IsWindowVisible(window)) visible.push_back(window);
    return visible;
}

std::vector<HWND> Children(HWND parent) {
    WindowSearch search{0, {}};
    EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&search));
    return Checked(search);
}

std::string ClassName(HWND window) {
    wchar_t name[256];
    int length = GetClassNameW(window, name, 256);
    return Narrow(std::wstring_view(name, length > 0 ? length : 0));
}

// A window's thread that asked for no message for five seconds counts as hung under Wine, which a
// thread busy making its window under QEMU can be: it is waited for, up to the patience.
constexpr UINT kSendFlags = SMTO_NORMAL;

std::string Text(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, kSendFlags, kPatienceMs, &length))
        throw std::runtime_error("the window does not answer WM_GETTEXTLENGTH");
    // WM_GETTEXT takes the buffer size with the terminating null and answers the count without it:
    // for "OK" the length is 2, the buffer 3 and the copied count 2. Cutting to that count also
    // covers text that became shorter between the two messages.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), kSendFlags,
                             kPatienceMs, &copied))
        throw std::runtime_error("the window does not answer WM_GETTEXT");
    text.resize(copied);
    return Narrow(text);
}

void SetText(HWND window, const std::string& text) {
    DWORD_PTR result = 0;
    const std::wstring wide = Widen(text);
    // The pointer is to this process's memory; Windows itself carries the text of WM_SETTEXT and
    // WM_GETTEXT across to the other process.
    if (!SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), kSendFlags,
                             kPatienceMs, &result))
        throw std::runtime_error("the window does not answer WM_SETTEXT");
}

void Type(HWND window, const std::string& text) {
    for (wchar_t c : Widen(text)) PostMessageW(window, WM_CHAR, c, 1);
}

void PressKey(HWND window, UINT virtualKey) {
    // The low bits of a key message hold the repeat count, here 1, and bits 16 to 23 the scan
    // code.
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(window, WM_KEYDOWN, virtualKey, scan | 1);
    // Bit 30 says the key was down before, bit 31 that it is being released. With scan code 0x1C
    // the pair is 0x001C0001 and 0xC01C0001.
    PostMessageA(window, WM_KEYUP, virtualKey, scan | 1 | (1 << 30) | (1u << 31));
}

// Posts a left margin one wider than the present one as a marker, say 4 for 3. Posted messages are
// taken in order, so once the margin reads 4, those posted earlier have been taken too. The second
// round does the same for messages posted while the first ones were handled.
void Settle(HWND edit) {
    const LRESULT margins = SendMessageA(edit, EM_GETMARGINS, 0, 0);
    const WORD marked = LOWORD(margins) + 1;
    for (int round = 0; round < 2; ++round) {
        PostMessageA(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(marked, 0));
        const bool handled = WaitUntil([&] { return LOWORD(SendMessageA(edit, EM_GETMARGINS, 0, 0)) == marked; });
        // Puts the old margin back before the check, so it is restored on failure as well, and the
        // next round's marker is again a change.
        SendMessageA(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(LOWORD(margins), 0));
        if (!handled) throw std::runtime_error("the window does not handle the messages posted to it");
    }
}

void ClickAt(HWND window, POINT point) {
    const LPARAM where = MAKELPARAM(point.x, point.y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(window, WM_LBUTTONUP, 0, where);
}

void ClickInto(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // A client area starts at 0,0, so half of right and bottom is its middle: 200 by 30 gives
    // 100,15.
    ClickAt(window, {client.right / 2, client.bottom / 2});
}

// Posted, so a click that opens a modal dialog does not keep the caller waiting.
void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

void PutOnClipboard(const std::string& text) {
    const std::wstring wide = Widen(text);
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    // The clipboard takes only movable memory, which is locked just for the copy.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) throw std::runtime_error("no memory for the clipboard");
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        throw std::runtime_error("cannot open the clipboard");
    }
    EmptyClipboard();
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;  // the clipboard owns it now
    CloseClipboard();
    if (!taken) {
        // Ownership passes only when SetClipboardData succeeds; after a refusal the memory is
        // still this function's to free.
        GlobalFree(memory);
        throw std::runtime_error("the clipboard refused the text");
    }
}

LONG_PTR Style(HWND window) { return GetWindowLongPtrA(window, GWL_STYLE); }
// True only if all the given bits are set, not just some of them.
bool HasStyle(HWND window, LONG_PTR bits) { return (Style(window) & bits) == bits; }

RECT RectIn(HWND window, HWND parent) {
    RECT rect;
    GetWindowRect(window, &rect);
    // Treats the rectangle as two points, its top left and bottom right corners, and moves both
    // from screen to parent coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

HWND FocusedWindow(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus knows only the calling thread's queue, so the focus is asked of the thread that
    // owns the window. Null means no focus there or a failed query.
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}
