#pragma once
#include <string>

#include "ClientPatchSites.h"

// How putting a client's original server address back ended.
enum class RestoreResult {
    Restored,
    NoClientChosen,  // no path at all
    NotAClient,      // a path that names no client, or that Windows takes for a device
    ClientMissing,   // no file at the path
    NoRecord,        // the launcher kept no original of it
    RecordDamaged,   // no copy of its record that describes it can be read
    RecordsDisagree, // two copies of its record describe it but disagree about its original
    ClientChanged,   // changed by someone else since the launcher last wrote it, such as an update
    AnotherLaunch,   // another launcher kept writing the game's files for the whole wait
    FileError,       // the client, or a copy of its record, could not be opened, read or written
};

// What the message names besides the client: for a FileError the Windows error (or the run-time
// library's own code) and Windows' own words for it, used when no plainer words fit; for a
// damaged record, the record, as for a FileError of a copy of the record; for copies that
// disagree, both and the original address each holds; for a client whose name Windows takes for a
// device, the device.
struct RestoreDetail {
    int errorCode = 0;
    std::string systemText{};
    std::string recordPath{};
    std::string device{};
    AddressBytes address{};
    std::string otherRecordPath{};
    AddressBytes otherAddress{};
};

// The plain message that says how it ended, naming the client.
std::string RestoreMessage(RestoreResult result, const std::string& clientPath, const RestoreDetail& detail = {});
