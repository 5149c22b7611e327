// Every text of the window whole, at 96, 120, 144 and 192 DPI, with Wine's fonts in the prefix and
// without any of them: each control's text, measured in the launcher's own process with the font
// that control really uses, fits inside the control, and no two controls overlap. The fields of
// numbers hold the widest number they can (WidestNumber.h, in their own font's digit widths),
// typed in as a user would: it shows whole, and the field does not scroll.
//
// The DPI is the prefix's LogPixels, which Wine reads as each program starts (this Wine has no
// per-monitor DPI), so each test sets it for the launcher it starts and puts it back after. The
// test command runs these tests twice: in the Wine tests' prefix, which has Wine's fonts, and in a
// prefix of their own without them (QUILLMARSH_WITHOUT_WINE_FONTS set; tests/gui/CMakeLists.txt).
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <map>

#include "ControlMeasures.h"
#include "LauncherTest.h"
#include "support/RegistryValue.h"
#include "ui/Form1Layout.h"

namespace {

// The prefix's DPI for the programs started while this lives.
class PrefixDpi {
public:
    explicit PrefixDpi(DWORD dpi)
        : value_(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, RegistryValue::Number(dpi)) {}

private:
    RegistryValue value_;
};

// The system here really has the face (it substitutes another for a face it lacks).
bool HasFace(const wchar_t* face) {
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t got[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, got);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return lstrcmpiW(got, face) == 0;
}

bool WithoutWineFonts() { return std::getenv("QUILLMARSH_WITHOUT_WINE_FONTS") != nullptr; }

// The fields that scroll have no width of their own to fit.
bool Scrolls(int id) { return id == IDC_LABELEDEDIT1 || id == IDC_LABELEDEDIT3; }

// The room a control gives its text: an edit's formatting rectangle, a button's inside its edges.
SIZE TextRoomOf(const MeasuredControl& control) {
    if (control.className == "Edit") return {control.textRect.right - control.textRect.left, control.client.cy};
    if (control.className == "Button") {
        const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
        return {control.client.cx - edges, control.client.cy - edges};
    }
    return control.client;
}

class TextFitTest : public LauncherTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ASSERT_EQ(HasFace(L"MS Sans Serif"), !WithoutWineFonts())
            << (WithoutWineFonts() ? "this prefix should lack Wine's fonts"
                                   : "this prefix lacks Wine's fonts: scripts/wine-fonts.sh gives it them");
        dpi_.emplace(GetParam());
        // The widest entries the list of remembered servers shows.
        folder_.SetConfig({"Quillmarsh Launcher", "Server 1"},
                          "10.255.255.254 16581375 play.quillmarsh-server-with-a-long-name.example.org");
        folder_.SetConfig({"Quillmarsh Launcher", "Server 2"}, "255.255.255.255 16581375");
        Launcher& launcher = Open();
        for (const MeasuredControl& control : MeasureControls(launcher.window(), folder_.exe())) {
            if (auto largest = LargestNumber(control.id)) {
                widest_[control.id] = WidestNumber(*largest, control.digitWidths);
            }
        }
        ASSERT_EQ(widest_.size(), 6u) << "the address fields, the player ID and the extracted ID";
        for (const auto& [id, text] : widest_) ASSERT_NO_FATAL_FAILURE(Fill(id, text));
        controls_ = MeasureControls(launcher.window(), folder_.exe());
        ASSERT_FALSE(controls_.empty());
    }

    // The largest number the control holds, from the design; none for a control of other text.
    static std::optional<uint32_t> LargestNumber(int id) {
        for (const ControlSpec& entry : kForm1Controls) {
            if (entry.id == id) return entry.largestNumber;
        }
        return std::nullopt;
    }

    // Types the text into the field and leaves it, as a user does; the launcher fills the
    // read-only extracted ID itself.
    void Fill(int id, const std::string& text) {
        HWND field = launcher_->Control(id);
        launcher_->SetField(id, "");
        if (HasStyle(field, ES_READONLY)) {
            launcher_->SetField(id, text);
            return;
        }
        ClickInto(field);
        ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(field) == field; })) << "a click does not focus " << id;
        Type(field, text);
        PressKey(field, VK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(field) != field; })) << "Tab does not leave " << id;
        launcher_->Settle();
        ASSERT_EQ(launcher_->Field(id), text) << "the field does not take the whole number";
    }
    void TearDown() override { dpi_.reset(); }

    int DesignFontHeight() const { return (11 * GetParam() + 48) / 96; }

    std::optional<PrefixDpi> dpi_;
    std::map<int, std::string> widest_;  // by control ID, the widest number each field of numbers holds
    std::vector<MeasuredControl> controls_;
};

// Each remembered server shows whole in the domain name field's list, dropped down: the widest a
// long name makes with its address and player ID, and 255.255.255.255 with the largest player ID.
// The list's entries stand 1 pixel inside its client area each side.
TEST_P(TextFitTest, EveryRememberedServerShowsWholeInTheList) {
    HWND combo = launcher_->Control(IDC_LABELEDEDIT3);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; })) << "the list does not drop";
    const std::vector<MeasuredControl> measured = MeasureControls(launcher_->window(), folder_.exe());
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    const auto field = std::find_if(measured.begin(), measured.end(),
                                    [](const MeasuredControl& control) { return control.id == IDC_LABELEDEDIT3; });
    ASSERT_NE(field, measured.end());
    ASSERT_EQ(field->entryWidths.size(), 2u) << "the list holds the remembered servers";
    for (const int width : field->entryWidths) {
        EXPECT_LE(width + 2, field->listWidth) << "an entry " << width << " pixels wide in a list " << field->listWidth
                                               << " wide";
    }
}

TEST_P(TextFitTest, EveryTextFitsInsideItsControl) {
    std::printf("%s Wine's fonts, %d DPI:\n", WithoutWineFonts() ? "without" : "with", GetParam());
    for (const MeasuredControl& control : controls_) {
        if (control.text.empty() || Scrolls(control.id)) continue;
        const SIZE room = TextRoomOf(control);
        std::printf("  %-7s %-40s %-22s %4d px: text %3ld x %2ld, room %3ld x %2ld\n", control.className.c_str(),
                    ('"' + control.text + '"').c_str(), control.face.c_str(), -control.fontHeight,
                    control.textSize.cx, control.textSize.cy, room.cx, room.cy);
        EXPECT_LE(control.textSize.cx, room.cx) << '"' << control.text << "\" in " << control.face << " is too wide";
        EXPECT_LE(control.textSize.cy, room.cy) << '"' << control.text << "\" in " << control.face << " is too high";
    }
}

TEST_P(TextFitTest, TheWidestNumberShowsWholeAndTheFieldDoesNotScroll) {
    std::printf("%s Wine's fonts, %d DPI, the widest numbers:\n", WithoutWineFonts() ? "without" : "with", GetParam());
    for (const MeasuredControl& control : controls_) {
        if (!widest_.count(control.id)) continue;
        const long room = control.textRect.right - control.textRect.left;
        std::printf("  %5d %-12s %-22s %4d px: %3ld of %3ld px, first character at %d of %ld\n", control.id,
                    control.text.c_str(), control.face.c_str(), -control.fontHeight, control.textSize.cx, room,
                    control.firstCharX, control.textRect.left);
        EXPECT_EQ(control.text, widest_.at(control.id));
        EXPECT_LE(control.textSize.cx, room)
            << '"' << control.text << "\" in " << control.face << " is cut off in field " << control.id;
        EXPECT_EQ(control.firstCharX, control.textRect.left)
            << "field " << control.id << " has scrolled: its first digit is hidden";
        EXPECT_GE(control.textRect.left, 0) << "field " << control.id << " keeps its text inside its client area";
        EXPECT_LE(control.textRect.right, control.client.cx) << "field " << control.id;
    }
}

TEST_P(TextFitTest, ThePictureIsMadeForItsSizeSoNothingStretchesItAgain) {
    for (const MeasuredControl& control : controls_) {
        if (control.id != IDC_IMAGE1) continue;
        EXPECT_EQ(control.imageSize.cx, control.client.cx) << "the picture's bitmap is stretched to its control";
        EXPECT_EQ(control.imageSize.cy, control.client.cy) << "the picture's bitmap is stretched to its control";
        return;
    }
    ADD_FAILURE() << "the window shows no picture";
}

TEST_P(TextFitTest, NoTwoControlsOverlapAndAllLieInsideTheWindow) {
    const SIZE client = ClientSize(launcher_->window());
    for (size_t i = 0; i < controls_.size(); ++i) {
        const MeasuredControl& a = controls_[i];
        EXPECT_TRUE(a.rect.left >= 0 && a.rect.top >= 0 && a.rect.right <= client.cx && a.rect.bottom <= client.cy)
            << "control " << a.id << " \"" << a.text << "\" leaves the window";
        for (size_t j = i + 1; j < controls_.size(); ++j) {
            const MeasuredControl& b = controls_[j];
            // The spin buttons lie over the right end of their edit, by design.
            if ((a.id == IDC_SPINEDIT1_UPDOWN && b.id == IDC_SPINEDIT1) || (a.id == IDC_SPINEDIT1 && b.id == IDC_SPINEDIT1_UPDOWN))
                continue;
            RECT overlap;
            EXPECT_FALSE(IntersectRect(&overlap, &a.rect, &b.rect))
                << "control " << a.id << " \"" << a.text << "\" overlaps control " << b.id << " \"" << b.text << '"';
        }
    }
}

TEST_P(TextFitTest, KeepsTheDesignFontWhereItExistsAndTheTextGrowsWithTheWindow) {
    for (const MeasuredControl& control : controls_) {
        if (control.className == "msctls_updown32" || control.id == IDC_IMAGE1) continue;
        if (GetParam() == 96 && !WithoutWineFonts()) {
            EXPECT_EQ(control.face, "MS Sans Serif") << "control " << control.id;
            EXPECT_EQ(control.fontHeight, -11) << "control " << control.id;
        } else {
            // The bitmap face stops growing; a TrueType face of at least four fifths of the
            // design's height scales with the window.
            EXPECT_TRUE(control.trueType) << "control " << control.id << " in " << control.face;
            EXPECT_LE(control.fontHeight * -5, DesignFontHeight() * 5) << "control " << control.id;
            EXPECT_GE(control.fontHeight * -5, DesignFontHeight() * 4) << "control " << control.id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtDpi, TextFitTest, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
