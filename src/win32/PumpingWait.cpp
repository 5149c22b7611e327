#include "PumpingWait.h"

#include <algorithm>

namespace {

// A thread that has not asked for its messages for five seconds counts as hung under Wine, even
// while it waits for them: the wait asks at least this often.
constexpr DWORD kAskForMessagesMs = 1000;

}  // namespace

DWORD WaitPumpingMessages(HANDLE handle, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return WAIT_TIMEOUT;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        DWORD left = INFINITE;
        if (timeoutMs != INFINITE) {
            const ULONGLONG now = GetTickCount64();
            left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
        }
        const DWORD slice = std::min(left, kAskForMessagesMs);
        const DWORD result = MsgWaitForMultipleObjectsEx(1, &handle, slice, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (result == WAIT_OBJECT_0 + 1 || (result == WAIT_TIMEOUT && slice < left)) continue;  // messages, or ask again
        return result;  // the handle, its abandonment, the time-out or a failure
    }
}
