/*
 * Checks the names given to form fields against their control ids, including their order.
 */
#include <gtest/gtest.h>

#include "ui/FieldNames.h"
#include "ui/ControlIds.h"

namespace {

TEST(FieldNames, NameEachAddressPartTheSpinFieldAndTheReadOnlyFields) {
    const std::vector<std::pair<int, std::string>> expected{
        {IDC_LABELEDEDIT1, "Path to client.exe"},
        {IDC_LABELEDEDIT2, "Server IP address, part 1 of 4"},
        {IDC_EDIT1, "Server IP address, part 2 of 4"},
        {IDC_EDIT2, "Server IP address, part 3 of 4"},
        {IDC_EDIT3, "Server IP address, part 4 of 4"},
        {IDC_SPINEDIT1, "Player ID"},
        {IDC_LABELEDEDIT4, "Extracted player ID"},
    };
    std::vector<std::pair<int, std::string>> names;
    // Copied into std::string pairs so that the comparison looks at the text of the names,
    // whatever type the table holds them in.
    for (const FieldName& field : Form1FieldNames()) names.emplace_back(field.id, field.name);
    EXPECT_EQ(names, expected);
}

}  // namespace
