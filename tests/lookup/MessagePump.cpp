/*
 * Drains the calling thread's message queue and tests the caller's condition after each drain,
 * sleeping in between until new input, the extra handle or the deadline ends the wait.
 */
#include "MessagePump.h"

namespace {

// A guard against a hang, not a measure of speed.
constexpr ULONGLONG kHangGuardMs = 30000;

}  // namespace

void DispatchQueuedMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpMessagesUntil(const std::function<bool()>& done, HANDLE wakeOn) {
    const ULONGLONG deadline = GetTickCount64() + kHangGuardMs;
    for (;;) {
        DispatchQueuedMessages();
        // Tested before the deadline, so a condition met by the last drain still counts.
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        MsgWaitForMultipleObjects(wakeOn ? 1 : 0, wakeOn ? &wakeOn : nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_ALLINPUT);
    }
}
