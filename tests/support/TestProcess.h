#pragma once
#include <optional>
#include <string>

#include "win32/Win32Handle.h"

// Real processes for the Wine tests.

// A program started as Explorer starts one: its path as the application name and, quoted, the
// command line; in `folder`, or in the current folder when that is empty. Returns at once.
struct StartedProcess {
    Win32Handle process;
    DWORD id;
};
StartedProcess StartProcess(const std::string& exe, const std::string& arguments, const std::string& folder = "");

// A program started for the length of a test and ended with it. It is ready once it waits for
// input (the demo client, for one, in its message box), so its image is mapped.
class RunningProcess {
public:
    explicit RunningProcess(const std::string& exe, const std::string& arguments = "");
    ~RunningProcess() { Stop(); }
    void Stop();

    DWORD id() const { return id_; }
    // True once the program has ended by itself, within `timeoutMs`.
    bool WaitForExit(unsigned timeoutMs) const;
    // The code the program ended with (STILL_ACTIVE while it runs).
    DWORD ExitCode() const;

private:
    Win32Handle process_;
    DWORD id_ = 0;
};

// Another process that holds something, until destroyed or killed.
class Holder {
public:
    ~Holder();
    // Ends the holding process at once, as a crash or the task manager would: what it held is
    // left to Windows.
    void Kill() { holder_.reset(); }

protected:
    // Starts the holder program with `what` to hold; returns once it holds it.
    explicit Holder(const std::string& what);

private:
    Win32Handle ready_;
    Win32Handle release_;
    std::optional<RunningProcess> holder_;
};

// A file held open for reading, or as a running game holds its files for writing, with read
// sharing only; or for reading with no sharing at all (Exclusive).
class FileHolder : public Holder {
public:
    enum class Access { Read, Write, Exclusive };
    explicit FileHolder(const std::string& path, Access access = Access::Read);
};

// The launch lock, held as a launcher holds it while it writes.
class LockHolder : public Holder {
public:
    LockHolder() : Holder("lock") {}
};

// The demo client writes what it found to the file named by this variable, when set.
inline constexpr const char* kRecordVariable = "QUILLMARSH_DEMO_RECORD";
// ... and first sleeps for as many milliseconds as this variable says, as a game slow to start.
inline constexpr const char* kStartDelayVariable = "QUILLMARSH_DEMO_START_DELAY_MS";

// Waits until the demo client has written its record, up to `timeoutMs`; nothing if it never does.
std::optional<std::string> WaitForRecord(const std::string& recordPath, unsigned timeoutMs);

// Waits until no process runs the program at `program`, so that it can be written again; false
// if one still does after the tests' patience.
bool WaitUntilEnded(const std::string& program);

// The value of `key=` in a demo client record.
std::string RecordValue(const std::string& record, const std::string& key);
