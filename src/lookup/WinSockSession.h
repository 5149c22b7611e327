#pragma once
#include "WinSock.h"

// Keeps WinSock started for as long as it lives. Each lookup holds one, so WinSock stays up on
// its worker thread even after the socket that started it is gone. WinSock must be loaded.
class WinSockSession {
public:
    WinSockSession() : error_(Start()) {}
    ~WinSockSession() {
        if (error_ == 0) WinSock().Cleanup();
    }
    WinSockSession(const WinSockSession&) = delete;
    WinSockSession& operator=(const WinSockSession&) = delete;

    int Error() const { return error_; }  // WSAStartup's error, 0 when WinSock is up

private:
    static int Start() {
        WSADATA data;
        return WinSock().Startup(MAKEWORD(2, 2), &data);
    }
    int error_;
};
