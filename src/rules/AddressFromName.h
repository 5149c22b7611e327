#pragma once
#include <optional>
#include <string>

#include "ServerAddress.h"

// Whether the address fields came from the domain name: they hold what Get IP address last found
// for the name in the domain name field, and neither changed since. A one click then looks the name
// up again. A lookup that ends while a launch has read the fields waits to be shown until it is over.
class AddressFromName {
public:
    // The fields were filled with `address` and the domain field with `name`, from the name or not
    // (the start-up fill, a server picked from the list).
    void Filled(const std::string& name, const ServerAddress& address, bool fromName);

    // A lookup of `name` starts; it ended with `fields` (AddressFieldsFromLookup), found or not.
    void LookupStarted(std::string name);
    void LookupEnded(const ServerAddress& fields, bool found);

    // The fields the lookup that ended last gives, once: nothing while none waits to be shown.
    // Shown, they came from its name where it found an address.
    std::optional<ServerAddress> TakeFieldsToShow();

    // True while the domain field holds `name` and the fields `address`, as the name gave them.
    bool CameFromName(const std::string& name, const ServerAddress& address) const;

private:
    struct Found {
        std::string name;
        ServerAddress address;
    };
    std::optional<Found> shown_;    // what the fields hold from a name
    std::string lookupName_;        // the name of the lookup under way
    std::optional<Found> ended_;    // a lookup that ended, not shown yet
    bool endedFound_ = false;       // and whether it found an address
};
