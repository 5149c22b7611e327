// Get IP address: the domain name looked up, and the address it gives split into the four fields.
#include "LauncherTest.h"

namespace {

class GetIpAddressTest : public LauncherTest {
protected:
    void SetUp() override { Open(); }

    // Writes straight into the four address fields, so a test can put in values that a lookup must
    // replace or must leave alone.
    void SetParts(const std::array<std::string, 4>& parts) {
        for (int i = 0; i < 4; ++i) launcher_->SetField(kAddressFields[i], parts[i]);
    }
    std::array<std::string, 4> Parts() {
        std::array<std::string, 4> parts;
        for (int i = 0; i < 4; ++i) parts[i] = launcher_->Field(kAddressFields[i]);
        return parts;
    }
    void LookUp(const std::string& name) {
        launcher_->SetField(IDC_LABELEDEDIT3, name);
        Click(launcher_->Control(IDC_BUTTON3));
    }
};

std::string Dotted(const std::array<std::string, 4>& parts) {
    return parts[0] + "." + parts[1] + "." + parts[2] + "." + parts[3];
}

TEST_F(GetIpAddressTest, FillsTheFourFieldsWithTheAddressFound) {
    const struct {
        const char* name;
        std::array<std::string, 4> parts;
    } cases[] = {
        {"127.0.0.1", {"127", "0", "0", "1"}},
        {" 10.1.2.3 ", {"10", "1", "2", "3"}},
        {"localhost", {"127", "0", "0", "1"}},
        {"no-such-host.invalid", {"0", "0", "0", "0"}},  // a failed lookup gives 0 in every field
    };
    for (const auto& c : cases) {
        // The 9s are in no expected answer, so a lookup that changes nothing cannot pass on what
        // the case before it left.
        SetParts({"9", "9", "9", "9"});
        LookUp(c.name);
        // All four fields are read again on each try, so a moment in which some of them still hold
        // 9 counts as not yet done, not as a failure.
        EXPECT_TRUE(WaitUntil([&] { return Parts() == c.parts; }))
            << "looking up \"" << c.name << "\" shows " << Dotted(Parts()) << ", not " << Dotted(c.parts);
    }
    launcher_->Settle();
    ExpectNoMessage();
}

TEST_F(GetIpAddressTest, EmptyNameIsReportedAndLeavesTheFields) {
    // Four different values, none of them 0, let the last check tell fields left alone from fields
    // swapped, or zeroed as a failed lookup zeroes them.
    SetParts({"1", "2", "3", "4"});
    LookUp("");
    const ShownMessage report = launcher_->WaitForMessage();
    EXPECT_EQ(report.text, "DNS lookup: invalid host name.");
    EXPECT_EQ(report.title, kLauncherTitle);
    EXPECT_TRUE(report.hasIcon) << "the error report shows the error icon";
    Dismiss(report);
    launcher_->Settle();
    EXPECT_EQ(Parts(), (std::array<std::string, 4>{"1", "2", "3", "4"}));
}

}  // namespace
