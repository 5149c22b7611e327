#pragma once
#include <string>
#include <vector>

// The names screen readers give the main window's fields. Left to the system, a field takes the
// text of the label before it: the later address fields would each be ".", and the spin field
// (whose buttons come before it) nothing. Each address field says which part it is, as in
// "Server IP address, part 2 of 4"; the spin field and the read-only fields carry their labels.
struct FieldName {
    int id;
    std::string name;
};

std::vector<FieldName> Form1FieldNames();
