#pragma once
#include "Win32Handle.h"

// The lock one launch holds from saving the settings to starting the client, so that two
// launchers of one user never write config.ini at the same time. A named mutex of the user's
// session: Windows releases it if its holder dies.
class LaunchLock {
public:
    // Waits up to `timeoutMs` for the lock; held() tells whether it came.
    explicit LaunchLock(unsigned long timeoutMs);
    ~LaunchLock();
    LaunchLock(const LaunchLock&) = delete;
    LaunchLock& operator=(const LaunchLock&) = delete;

    bool held() const { return held_; }

private:
    Win32Handle mutex_;
    bool held_ = false;
};
