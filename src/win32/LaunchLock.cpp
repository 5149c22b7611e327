#include "LaunchLock.h"

#include "PumpingWait.h"

LaunchLock::LaunchLock(unsigned long timeoutMs)
    : mutex_(CreateMutexW(nullptr, FALSE, L"Local\\Quillmarsh.Launcher.Launch")) {
    if (!mutex_.valid()) return;
    // The window keeps answering while another launcher writes. An abandoned lock is ours all the
    // same: the launcher that held it has ended.
    const DWORD result = WaitPumpingMessages(mutex_.get(), timeoutMs);
    held_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

LaunchLock::~LaunchLock() {
    if (held_) ReleaseMutex(mutex_.get());
}
