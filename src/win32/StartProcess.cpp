#include "StartProcess.h"

#include <windows.h>

#include <optional>

#include "PumpingWait.h"
#include "Text.h"
#include "WidePath.h"
#include "Win32Handle.h"

namespace {

// The process's current folder, moved elsewhere for as long as this lives.
class MovedCurrentFolder {
public:
    explicit MovedCurrentFolder(const std::wstring& folder) {
        previous_.resize(GetCurrentDirectoryW(0, nullptr));
        previous_.resize(GetCurrentDirectoryW(static_cast<DWORD>(previous_.size()), previous_.data()));
        moved_ = !previous_.empty() && SetCurrentDirectoryW(folder.c_str());
    }
    ~MovedCurrentFolder() {
        if (moved_) SetCurrentDirectoryW(previous_.c_str());
    }
    MovedCurrentFolder(const MovedCurrentFolder&) = delete;
    MovedCurrentFolder& operator=(const MovedCurrentFolder&) = delete;

    bool moved() const { return moved_; }
    const std::wstring& previous() const { return previous_; }

private:
    std::wstring previous_;
    bool moved_ = false;
};

}  // namespace

StartedProgram StartProgram(const std::string& path) {
    std::wstring application = Widen(path);
    std::wstring commandLine = L"\"" + application + L"\"";
    // Wine turns the application name into its long form in a buffer of MAX_PATH characters and
    // starts whatever that buffer held when the long form does not fit (a program named by its
    // short path). Named within the current folder, moved for the call to the program's own, it
    // always fits; the program still starts in the caller's current folder.
    std::optional<MovedCurrentFolder> folder;
    if (GetLongPathNameW(application.c_str(), nullptr, 0) >= MAX_PATH) {
        const size_t name = application.find_last_of(L"\\/") + 1;
        if (folder.emplace(application.substr(0, name)).moved()) application.erase(0, name);
    }
    const wchar_t* startIn = folder && folder->moved() ? folder->previous().c_str() : nullptr;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, startIn,
                        &startup, &process)) {
        return {GetLastError(), Win32Handle()};
    }
    Win32Handle thread(process.hThread);
    return {0, Win32Handle(process.hProcess)};
}

namespace {

struct ReadyWait {
    HANDLE process;
    DWORD limitMs;
};

DWORD WINAPI WaitForInputIdleOf(void* parameter) {
    const auto* wait = static_cast<const ReadyWait*>(parameter);
    WaitForInputIdle(wait->process, wait->limitMs);
    return 0;
}

}  // namespace

void WaitUntilReady(HANDLE process, unsigned long limitMs) {
    // WaitForInputIdle itself does not let the caller's windows answer: it waits on a thread of
    // its own, and this thread dispatches its messages until that thread is done.
    const ReadyWait wait{process, limitMs};
    Win32Handle waiter(CreateThread(nullptr, 0, WaitForInputIdleOf, const_cast<ReadyWait*>(&wait), 0, nullptr));
    if (!waiter.valid()) return;  // the program has started; only the courtesy of waiting is lost
    WaitPumpingMessages(waiter.get(), INFINITE);
    // A quit message ends the pumping early; `wait` must outlive the thread all the same.
    WaitForSingleObject(waiter.get(), INFINITE);
}

std::optional<std::string> StartablePath(const std::string& path) {
    // A path given in the "\\?\" form starts by its plain form, where that fits.
    const std::wstring plain = WithoutLongForm(WidePath(path));
    if (plain.size() < MAX_PATH) return Narrow(plain);
    const std::wstring shortForm = WithoutLongForm(ShortForm(WidePath(path)));
    if (shortForm.empty() || shortForm.size() >= MAX_PATH) return std::nullopt;
    return Narrow(shortForm);
}
