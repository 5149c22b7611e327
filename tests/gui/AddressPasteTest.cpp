// Pasting into an address field: a whole dotted address fills all four fields, as the system's IP
// address control does; anything else goes into the field as an edit takes a paste.
#include "LauncherTest.h"

namespace {

using AddressPasteTest = LauncherTest;

TEST_F(AddressPasteTest, ADottedAddressFillsAllFourFieldsAndAnythingElsePastesAsUsual) {
    using Fields = std::array<std::string, 4>;
    const struct {
        const char* pasted;
        int into;  // the part whose field takes the paste, 0 for the first
        Fields shown;
    } cases[] = {
        {"192.168.1.10", 0, {"192", "168", "1", "10"}},
        {"192.168.1.10", 3, {"192", "168", "1", "10"}},    // into the last field too
        {"  10.0.0.1 \r\n", 2, {"10", "0", "0", "1"}},     // blanks and a line end around it
        {"192.168", 0, {"192", "2", "3", "4"}},            // partial: pasted as text, cut to 3
        {"junk", 1, {"1", "jun", "3", "4"}},
        {"300.1.1.1", 0, {"300", "2", "3", "4"}},          // a part above 255 is no address
    };
    Launcher& launcher = Open();
    for (const auto& c : cases) {
        const Fields before{"1", "2", "3", "4"};
        for (int part = 0; part < 4; ++part) launcher.SetField(kAddressFields[part], part == c.into ? "" : before[part]);
        PutOnClipboard(c.pasted);
        Type(launcher.Control(kAddressFields[c.into]), "\x16");  // Ctrl+V
        launcher.Settle();
        for (int part = 0; part < 4; ++part) {
            EXPECT_EQ(launcher.Field(kAddressFields[part]), c.shown[part])
                << "part " << part + 1 << " after pasting \"" << c.pasted << "\" into part " << c.into + 1;
        }
    }
    ExpectNoMessage();
}

}  // namespace
