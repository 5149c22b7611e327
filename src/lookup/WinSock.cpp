/*
 * Loads the WinSock library on demand and keeps four of its functions in one table. LoadWinSock
 * fills the table; WinSock only returns it, with null pointers until then.
 */
#include "WinSock.h"

#include <string>

#include "SocketError.h"
#include "win32/SystemLibrary.h"

namespace {

WinSockApi api{};

template <typename Fn>
void Find(HMODULE module, const char* name, Fn& function) {
    function = LibraryProc<Fn>(module, name);
    if (!function) throw ESocketException(std::string("WinSock lacks ") + name + ", error #" + std::to_string(GetLastError()));
}

}  // namespace

const WinSockApi& LoadWinSock() {
    if (api.FreeAddrInfo) return api;
    HMODULE module = LoadSystemLibrary(L"ws2_32.dll");
    if (!module) throw ESocketException("Cannot load WinSock, error #" + std::to_string(GetLastError()));
    WinSockApi loaded{};
    Find(module, "WSAStartup", loaded.Startup);
    Find(module, "WSACleanup", loaded.Cleanup);
    Find(module, "GetAddrInfoW", loaded.GetAddrInfo);
    Find(module, "FreeAddrInfoW", loaded.FreeAddrInfo);
    // Stored only once all four are found, so a throw from Find leaves the table empty and the
    // next call tries again.
    api = loaded;
    return api;
}

const WinSockApi& WinSock() { return api; }
