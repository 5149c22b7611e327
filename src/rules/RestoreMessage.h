#pragma once
#include <string>

// How putting a client's original server address back ended.
enum class RestoreResult {
    Restored,
    NoClientChosen,  // no path that names a client
    ClientMissing,   // no file at the path
    NoRecord,        // the launcher kept no original of it
    RecordDamaged,   // its record can no longer be read
    ClientChanged,   // changed by someone else since the launcher last wrote it, such as an update
    AnotherLaunch,   // another launcher kept writing the game's files for the whole wait
    FileError,       // the client could not be opened, read or written
};

// What the message names besides the client: for a FileError the Windows error (or the run-time
// library's own code) and Windows' own words for it, used when no plainer words fit; for a
// damaged record, the record.
struct RestoreDetail {
    int errorCode = 0;
    std::string systemText;
    std::string recordPath;
};

// The plain message that says how it ended, naming the client.
std::string RestoreMessage(RestoreResult result, const std::string& clientPath, const RestoreDetail& detail = {});
