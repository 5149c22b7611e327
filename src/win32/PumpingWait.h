#pragma once
#include <windows.h>

// Waits for `handle` up to `timeoutMs` while the thread's windows keep answering: every message
// that arrives meanwhile is dispatched, so a wait never makes a window stop responding. Returns as
// WaitForSingleObject does. A quit message ends the wait as a time-out and is posted again for the
// thread's message loop.
DWORD WaitPumpingMessages(HANDLE handle, DWORD timeoutMs);
