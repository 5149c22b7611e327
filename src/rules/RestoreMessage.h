#pragma once
#include <string>

// How putting a client's original server address back ended.
enum class RestoreResult {
    Restored,
    NoClientChosen,        // no path that names a client
    ClientMissing,         // no file at the path
    NoRecord,              // the launcher kept no original of it
    NotTheLaunchersBytes,  // its size, or bytes the launcher never writes, differ from every record
    FileError,             // the client could not be opened, read or written
};

// The plain message that says how it ended, naming the client. For a FileError, `errorCode` is
// the Windows error (or the run-time library's own code) and `systemText` Windows' own words for
// it, used when no plainer words fit.
std::string RestoreMessage(RestoreResult result, const std::string& clientPath, int errorCode = 0,
                           const std::string& systemText = "");
