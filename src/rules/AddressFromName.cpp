/*
 * Remembers which name and address a lookup put in the fields, to tell later whether they still
 * match. An ended lookup waits in ended_ until TakeFieldsToShow hands it out and records it
 * through Filled, which forgets the previous record.
 */
#include "AddressFromName.h"

#include <utility>

void AddressFromName::Filled(const std::string& name, const ServerAddress& address, bool fromName) {
    shown_.reset();
    if (fromName) shown_ = Found{name, address};
}

void AddressFromName::LookupStarted(std::string name) { lookupName_ = std::move(name); }

void AddressFromName::LookupEnded(const ServerAddress& fields, bool found) {
    ended_ = Found{lookupName_, fields};
    endedFound_ = found;
}

std::optional<ServerAddress> AddressFromName::TakeFieldsToShow() {
    if (!ended_) return std::nullopt;
    // Emptied as it is read, so a second call gives nothing.
    const Found ended = *std::exchange(ended_, std::nullopt);
    Filled(ended.name, ended.address, endedFound_);
    return ended.address;
}

bool AddressFromName::CameFromName(const std::string& name, const ServerAddress& address) const {
    return shown_ && shown_->name == name && shown_->address == address;
}
