#pragma once
#include <winsock2.h>

// Keeps WinSock started for as long as it lives. Each lookup holds one, so WinSock stays up on
// its worker thread even after the socket that started it is gone.
class WinSockSession {
public:
    WinSockSession() : error_(Start()) {}
    ~WinSockSession() {
        if (error_ == 0) WSACleanup();
    }
    WinSockSession(const WinSockSession&) = delete;
    WinSockSession& operator=(const WinSockSession&) = delete;

    int Error() const { return error_; }  // WSAStartup's error, 0 when WinSock is up

private:
    static int Start() {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data);
    }
    int error_;
};
