#pragma once
#include <stdexcept>
#include <string>
#include <utility>

#include "ClientSpan.h"
#include "rules/RunErrors.h"

// The records of clients' originals (rules/OriginalRecord.h): made before the launcher first
// writes a client, kept up to date with what it writes, and written back when the player asks.
// What a player cannot get back from anywhere else is kept twice: a client has one copy of its
// record beside it ("client.exe.original") and one in "Quillmarsh Launcher" in the user's local
// application data folder, named after its canonical path, so that every spelling of its path
// finds it. Each copy is written whole or not at all. A place that holds a record the launcher
// cannot bring up to date stops the launch before the client is written; one copy is enough only
// where the other place holds nothing (a folder that takes no new file, say).

// Where the copy of the record of the client at `clientPath` (which must exist) is kept in the
// local application data, named after its canonical path (or its full path, where Windows cannot
// tell the canonical one); empty when the user has no such folder.
std::string FallbackRecordPath(const std::string& clientPath);

// Where launchers before this one kept that copy: named after the client's full path as saved,
// whatever its spelling. It is moved to FallbackRecordPath when found.
std::string PreviousFallbackRecordPath(const std::string& clientPath);

// A copy of the record could not be read or written: `RecordPath` names it; the code is the error.
// Raised for the first copy when none could be written, and for any copy that cannot be read
// (held by another program, say), since what it holds may be the original.
class EOriginalNotKept : public EInOutError {
public:
    EOriginalNotKept(int code, std::string recordPath) : EInOutError(code), recordPath_(std::move(recordPath)) {}
    const std::string& RecordPath() const { return recordPath_; }

private:
    std::string recordPath_;
};

// No copy of the record that describes the client can be read, and one is damaged: it may have
// been the one, so nothing may be taken for the client's original.
class EOriginalDamaged : public std::runtime_error {
public:
    explicit EOriginalDamaged(const std::string& recordPath)
        : std::runtime_error(recordPath + " is damaged"), recordPath_(recordPath) {}
    const std::string& RecordPath() const { return recordPath_; }

private:
    std::string recordPath_;
};

// Two copies of the record describe the client but disagree about its original: `RecordPath`'s
// holds `Address`, `OtherPath`'s `OtherAddress`. The launcher cannot tell which is right.
class EOriginalDisagree : public std::runtime_error {
public:
    EOriginalDisagree(std::string recordPath, const AddressBytes& address, std::string otherPath,
                      const AddressBytes& otherAddress)
        : std::runtime_error(recordPath + " and " + otherPath + " disagree"),
          recordPath_(std::move(recordPath)),
          otherPath_(std::move(otherPath)),
          address_(address),
          otherAddress_(otherAddress) {}
    const std::string& RecordPath() const { return recordPath_; }
    const std::string& OtherPath() const { return otherPath_; }
    const AddressBytes& Address() const { return address_; }
    const AddressBytes& OtherAddress() const { return otherAddress_; }

private:
    std::string recordPath_;
    std::string otherPath_;
    AddressBytes address_;
    AddressBytes otherAddress_;
};

// Before `next` is written over the span of the open `client`: brings the record that describes
// the client up to date, so that it lists `next` too, in every copy, each flushed; a copy that is
// missing, damaged or behind is made anew from it. A client no record describes (met for the first
// time, or changed by someone else) gets a new record from its present bytes. A file of the
// record's name that is no record is never touched. Raises EOriginalDamaged, EOriginalDisagree, or
// EOriginalNotKept when a copy cannot be read, a copy that holds a record cannot be written, or no
// copy can be written.
void KeepOriginal(const std::string& clientPath, const ClientSpan& client, const PatchSpanBytes& next);

// True when the launcher has kept a record of the client, damaged or not, or one it cannot read.
bool HasOriginal(const std::string& clientPath);

// Writes the recorded original back into the client with the patch's guarantees (in place, one
// write, flushed), when a record describes it; leaves the record, and makes anew a copy that is
// missing or behind. Holds the launch lock while it works, waiting for it as Launch does. The
// message says how it ended.
struct RestoreOutcome {
    bool restored = false;
    std::string message;
};
RestoreOutcome RestoreOriginal(const std::string& clientPath);

// The restore of the client named in config.ini, read once the launch lock is held, so never
// between another launcher's writes.
RestoreOutcome RestoreSavedClient();
