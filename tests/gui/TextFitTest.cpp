// Every text of the window whole, at 96, 144 and 192 DPI, with Wine's fonts in the prefix and
// without any of them: each control's text, measured in the launcher's own process with the font
// that control really uses, fits inside the control, and no two controls overlap.
//
// The DPI is the prefix's LogPixels, which Wine reads as each program starts (this Wine has no
// per-monitor DPI), so each test sets it for the launcher it starts and puts it back after. The
// test command runs these tests twice: in the Wine tests' prefix, which has Wine's fonts, and in a
// prefix of their own without them (QUILLMARSH_WITHOUT_WINE_FONTS set; tests/gui/CMakeLists.txt).
#include <cstdio>
#include <cstdlib>

#include "ControlMeasures.h"
#include "LauncherTest.h"
#include "support/RegistryValue.h"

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

// The room a control gives its text: an edit's inside its margins, a button's inside its edges.
SIZE TextRoomOf(const MeasuredControl& control) {
    if (control.className == "Edit") return {control.client.cx - control.leftMargin - control.rightMargin, control.client.cy};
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
        Launcher& launcher = Open();
        // The widest texts the fields are meant to show.
        for (int id : kAddressFields) launcher.SetField(id, "255");
        launcher.SetField(IDC_SPINEDIT1, "16581375");
        launcher.SetField(IDC_LABELEDEDIT4, "16581375");
        controls_ = MeasureControls(launcher.window(), folder_.exe());
        ASSERT_FALSE(controls_.empty());
    }
    void TearDown() override { dpi_.reset(); }

    int DesignFontHeight() const { return (11 * GetParam() + 48) / 96; }

    std::optional<PrefixDpi> dpi_;
    std::vector<MeasuredControl> controls_;
};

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

INSTANTIATE_TEST_SUITE_P(AtDpi, TextFitTest, ::testing::Values(96, 144, 192),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
