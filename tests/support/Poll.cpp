/*
 * Tests the condition before looking at the clock, so even a timeout of zero gives it one try.
 */
#include "Poll.h"

#include <windows.h>

bool WaitUntil(const std::function<bool()>& condition, unsigned timeoutMs, unsigned intervalMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(intervalMs);
    }
}
