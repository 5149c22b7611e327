/*
 * Starts real programs and follows them by process handle, named events and the files they leave.
 * A holder runs as a separate process: the constructor creates two events, passes their names on
 * the command line and waits for the first, and the destructor sets the second and then ends the
 * process. Waits have a time limit, so a program that hangs fails a test and does not block the
 * run.
 */
#include "TestProcess.h"

#include <stdexcept>
#include <utility>

#include "TestFiles.h"
#include "Poll.h"
#include "win32/Text.h"
#include "win32/WidePath.h"

namespace {

// Named events are seen by other processes of the session, so the process id and a counter keep
// tests running side by side from sharing one.
std::string UniqueName(const char* what) {
    static unsigned counter = 0;
    return std::string("quillmarsh-test-") + what + "-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(++counter);
}

}  // namespace

StartedProcess StartProcess(const std::string& exe, const std::string& arguments, const std::string& folder) {
    // Kept in a string that can be changed, because CreateProcessW may write into the command line
    // it is given.
    std::wstring commandLine = Widen("\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(Widen(exe).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : Widen(folder).c_str(), &startup, &info))
        throw std::runtime_error("cannot start " + exe + ", error " + std::to_string(GetLastError()));
    // Closes the thread handle on return; only the process handle goes to the caller.
    Win32Handle thread(info.hThread);
    return {Win32Handle(info.hProcess), info.dwProcessId};
}

RunningProcess::RunningProcess(const std::string& exe, const std::string& arguments) {
    StartedProcess started = StartProcess(exe, arguments);
    process_ = std::move(started.process);
    id_ = started.id;
    // The result is not checked: for a program without a message queue the wait ends at once,
    // which is why Holder waits for an event of its own.
    WaitForInputIdle(process_.get(), 20000);
}

void RunningProcess::Stop() {
    if (!process_.valid()) return;
    if (WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) TerminateProcess(process_.get(), 1);
    // TerminateProcess returns before the process is gone, so the wait is needed before its files
    // can be relied on to be free.
    WaitForSingleObject(process_.get(), 20000);
    // Makes a second Stop, such as the destructor's after an explicit one, return at once.
    process_.reset();
}

bool RunningProcess::WaitForExit(unsigned timeoutMs) const {
    // Also true after Stop, when no handle is left. A timeout of 0 only asks.
    return !process_.valid() || WaitForSingleObject(process_.get(), timeoutMs) == WAIT_OBJECT_0;
}

DWORD RunningProcess::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (!GetExitCodeProcess(process_.get(), &code)) throw std::runtime_error("GetExitCodeProcess failed");
    return code;
}

Holder::Holder(const std::string& what) {
    const std::string readyName = UniqueName("ready"), releaseName = UniqueName("release");
    // Both events must exist before the program starts, since it opens them by name and gives up
    // if one is missing.
    ready_ = Win32Handle(CreateEventW(nullptr, TRUE, FALSE, Widen(readyName).c_str()));
    release_ = Win32Handle(CreateEventW(nullptr, TRUE, FALSE, Widen(releaseName).c_str()));
    holder_.emplace(BinDir() + "\\holder.exe", readyName + " " + releaseName + " " + what);
    if (WaitForSingleObject(ready_.get(), 20000) != WAIT_OBJECT_0)
        throw std::runtime_error("the holder did not get hold of " + what);
}

Holder::~Holder() {
    // After Kill nobody listens to this event and holder_ is already empty, so both steps do
    // nothing more.
    SetEvent(release_.get());
    holder_.reset();
}

FileHolder::FileHolder(const std::string& path, Access access)
    : Holder(std::string(access == Access::Read ? "read" : access == Access::Write ? "write" : "exclusive") + " \"" + path +
             "\"") {}

std::optional<std::string> WaitForRecord(const std::string& recordPath, unsigned timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!Exists(recordPath)) {
        if (GetTickCount64() >= deadline) return std::nullopt;
        Sleep(20);
    }
    // The client moves its finished record into place, so one that exists is whole; Wine's move
    // keeps it open for a moment after it appears, so it is read once that moment is over, however
    // short the wait asked for (a caller that polls asks for none).
    const ULONGLONG readable = GetTickCount64() + kPatienceMs;
    for (;;) {
        try {
            return ReadText(recordPath);
        } catch (const std::runtime_error&) {
            // Until the time is up a failed read is tried again; after that its own exception
            // reaches the caller.
            if (GetTickCount64() >= readable) throw;
        }
        Sleep(20);
    }
}

bool WaitUntilEnded(const std::string& program) {
    // A running program holds its exe: it can be opened for writing once the program has ended.
    return WaitUntil([&] {
        return Win32Handle(CreateFileW(WidePath(program).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       0, nullptr))
            .valid();
    });
}

std::string RecordValue(const std::string& record, const std::string& key) {
    size_t start = record.find(key + "=");
    if (start == std::string::npos) return "(no " + key + ")";
    start += key.size() + 1;
    // For the last line find returns npos, and substr cuts the huge count to what is left: in
    // "a=1\nb=22" the key b starts at 6 and gives "22".
    return record.substr(start, record.find('\n', start) - start);
}
