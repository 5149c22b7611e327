#pragma once
#include <winsock2.h>
#include <ws2tcpip.h>

// WinSock, loaded from the system folder on the first lookup rather than at start-up: a machine
// where it cannot load still opens the launcher, and the lookup reports why it cannot run.
struct WinSockApi {
    decltype(&::WSAStartup) Startup;
    decltype(&::WSACleanup) Cleanup;
    decltype(&::GetAddrInfoW) GetAddrInfo;
    decltype(&::FreeAddrInfoW) FreeAddrInfo;
};

// Loads WinSock once. Raises ESocketException when it cannot be loaded.
const WinSockApi& LoadWinSock();

// WinSock once loaded; call LoadWinSock first.
const WinSockApi& WinSock();
