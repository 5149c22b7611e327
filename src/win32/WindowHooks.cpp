/*
 * Keeps a stack of procedures for each hooked window in a heap record, whose pointer sits in the
 * window's user data. The first SetWindowHook puts HookedProc in place of the window's procedure.
 * HookedProc starts each message at the newest hook, and CallNextWindowHook steps towards older
 * ones, ending at the original procedure.
 */
#include "WindowHooks.h"

#include <utility>
#include <vector>

namespace {

struct WindowHooks {
    WNDPROC original;
    std::vector<std::pair<WindowHookProc, void*>> hooks;  // the last one set runs first
    size_t next = 0;                                     // while a message runs through them
};

WindowHooks* HooksOf(HWND window) { return reinterpret_cast<WindowHooks*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

LRESULT CALLBACK HookedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowHooks* hooks = HooksOf(window);
    // A message sent while another runs through the hooks starts from the first hook again.
    const size_t running = std::exchange(hooks->next, 0);
    const LRESULT result = CallNextWindowHook(window, message, wParam, lParam);
    // The outer message gets its position back, so its hook can still pass it on correctly after
    // sending a nested one.
    hooks->next = running;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hooks->original));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete hooks;
    }
    return result;
}

}  // namespace

void SetWindowHook(HWND window, WindowHookProc hook, void* context) {
    WindowHooks* hooks = HooksOf(window);
    if (!hooks) {
        hooks = new WindowHooks{reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)), {}};
        // Stored before the procedure is swapped, because HookedProc uses the record without a
        // null check.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hooks));
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HookedProc));
    }
    hooks->hooks.emplace_back(hook, context);
}

LRESULT CallNextWindowHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowHooks* hooks = HooksOf(window);
    if (hooks->next < hooks->hooks.size()) {
        // With three hooks, `next` values 0, 1 and 2 pick indexes 2, 1 and 0.
        const auto [hook, context] = hooks->hooks[hooks->hooks.size() - 1 - hooks->next++];
        return hook(window, message, wParam, lParam, context);
    }
    return CallWindowProcW(hooks->original, window, message, wParam, lParam);
}
