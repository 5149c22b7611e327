#pragma once
#include "Win32Handle.h"

// How long a launch (or a restore) waits for the lock: long enough for another launcher to finish
// its writes and start its client, short enough that a player who clicked is told why nothing happens.
inline constexpr unsigned long kLaunchLockWaitMs = 10000;

// The lock one launch holds from saving the settings until the client's process exists, so that
// two launchers of one user never write config.ini at the same time. It covers the writes only: no
// launcher waits for it while another waits for its game. A named mutex of the user's session:
// Windows releases it if its holder dies.
class LaunchLock {
public:
    // Waits up to `timeoutMs` for the lock, dispatching the thread's messages meanwhile; held()
    // tells whether it came.
    explicit LaunchLock(unsigned long timeoutMs);
    ~LaunchLock();
    LaunchLock(const LaunchLock&) = delete;
    LaunchLock& operator=(const LaunchLock&) = delete;

    bool held() const { return held_; }

private:
    Win32Handle mutex_;
    bool held_ = false;
};
