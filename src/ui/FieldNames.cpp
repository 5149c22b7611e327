/*
 * Builds the names from the design table's own captions, so a caption changed there changes the
 * name with it.
 */
#include "FieldNames.h"

#include <iterator>
#include <stdexcept>

#include "Form1Layout.h"

namespace {

// The caption of a label, or the label of a labelled edit, as the design gives it.
std::string Caption(int id) {
    for (const ControlSpec& entry : kForm1Controls) {
        if (entry.id == id) return entry.text;
    }
    // Reached only when the table has no entry for the ID; an entry without `text` gives an empty
    // string instead.
    throw std::logic_error("no control " + std::to_string(id) + " in the design");
}

}  // namespace

std::vector<FieldName> Form1FieldNames() {
    std::vector<FieldName> names{{IDC_LABELEDEDIT1, Caption(IDC_LABELEDEDIT1)}};
    const std::string address = Caption(IDC_LABELEDEDIT2);
    for (size_t part = 0; part < std::size(kAddressFields); ++part) {
        names.push_back({kAddressFields[part], address + ", part " + std::to_string(part + 1) + " of " +
                                                   std::to_string(std::size(kAddressFields))});
    }
    // The spin field's own entry has no text, so it borrows its label's caption, "Player ID".
    names.push_back({IDC_SPINEDIT1, Caption(IDC_LABEL6)});
    names.push_back({IDC_LABELEDEDIT4, Caption(IDC_LABELEDEDIT4)});
    return names;
}
