#pragma once
#include <windows.h>

#include <functional>

// Runs this thread's message loop until `done` holds, waking for messages and for `wakeOn` when
// given. Gives false instead of hanging when it never holds.
bool PumpMessagesUntil(const std::function<bool()>& done, HANDLE wakeOn = nullptr);

// Dispatches every message already queued for this thread, without waiting for more.
void DispatchQueuedMessages();
