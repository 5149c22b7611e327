#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "ControlIds.h"
#include "ResourceIds.h"
#include "rules/SpinRules.h"

// The design of the main window at 96 pixels per inch; the window scales it for its monitor.

struct LayoutRect {
    int left;
    int top;
    int width;
    int height;

    bool operator==(const LayoutRect&) const = default;
};

// ComboEdit: an edit with a drop-down list of choices under it (the domain name field, whose list
// holds the remembered servers).
enum class ControlKind { Image, Edit, ComboEdit, Button, Label, SpinEdit };

struct ControlSpec {
    int id;
    ControlKind kind;
    LayoutRect rect;        // within the client area
    const char* text = "";  // caption, or the label of a labelled edit
    int textResource = 0;   // caption from the string table instead of `text`
    bool readOnly = false;
    int maxLength = 0;  // 0: no limit
    int labelId = 0;    // a labelled edit has its label above the box
    int labelWidth = 0;
    // An edit of numbers: it shows whole every number up to this (WidestNumber.h).
    std::optional<uint32_t> largestNumber{};
};

inline constexpr int kDesignDpi = 96;
inline constexpr LayoutRect kForm1Bounds{192, 107, 534, 236};  // outer position, client size
inline constexpr int kForm1FontHeight = 11;                    // "MS Sans Serif" 8 point
inline constexpr int kUpDownWidth = 15;                        // the spin field's buttons
inline constexpr int kComboListHeight = 132;                   // a drop-down list of ten rows
inline constexpr const char* kForm1FontName = "MS Sans Serif";
inline constexpr uint32_t kLargestAddressText = 999;  // an address field holds any three digits
inline constexpr uint32_t kLargestPlayerId = kPlayerIdRange.max;
inline constexpr uint32_t kLargestExtractedId = std::numeric_limits<uint32_t>::max();  // player.dat's 32 bits

// Creation order is the tab order of the focusable controls.
inline constexpr ControlSpec kForm1Controls[] = {
    {.id = IDC_IMAGE1, .kind = ControlKind::Image, .rect = {16, 16, 83, 205}},
    {.id = IDC_LABELEDEDIT1, .kind = ControlKind::Edit, .rect = {120, 32, 305, 21}, .text = "Path to client.exe",
     .readOnly = true, .labelId = IDC_LABELEDEDIT1_LABEL, .labelWidth = 82},
    {.id = IDC_BUTTON1, .kind = ControlKind::Button, .rect = {448, 32, 65, 22}, .text = "Browse..."},
    {.id = IDC_LABELEDEDIT2, .kind = ControlKind::Edit, .rect = {120, 80, 25, 21}, .text = "Server IP address",
     .maxLength = 3, .labelId = IDC_LABELEDEDIT2_LABEL, .labelWidth = 84, .largestNumber = kLargestAddressText},
    {.id = IDC_LABEL1, .kind = ControlKind::Label, .rect = {152, 88, 3, 13}, .text = "."},
    {.id = IDC_EDIT1, .kind = ControlKind::Edit, .rect = {160, 80, 25, 21}, .maxLength = 3,
     .largestNumber = kLargestAddressText},
    {.id = IDC_LABEL2, .kind = ControlKind::Label, .rect = {192, 88, 3, 13}, .text = "."},
    {.id = IDC_EDIT2, .kind = ControlKind::Edit, .rect = {200, 80, 25, 21}, .maxLength = 3,
     .largestNumber = kLargestAddressText},
    {.id = IDC_LABEL3, .kind = ControlKind::Label, .rect = {232, 88, 3, 13}, .text = "."},
    {.id = IDC_EDIT3, .kind = ControlKind::Edit, .rect = {240, 80, 25, 21}, .maxLength = 3,
     .largestNumber = kLargestAddressText},
    {.id = IDC_BUTTON2, .kind = ControlKind::Button, .rect = {120, 194, 65, 25}, .text = "Launch"},
    {.id = IDC_LABELEDEDIT3, .kind = ControlKind::ComboEdit, .rect = {288, 80, 113, 21}, .text = "Server domain name",
     .labelId = IDC_LABELEDEDIT3_LABEL, .labelWidth = 97},
    {.id = IDC_BUTTON3, .kind = ControlKind::Button, .rect = {424, 80, 89, 22}, .text = "Get IP address"},
    {.id = IDC_LABEL6, .kind = ControlKind::Label, .rect = {120, 112, 43, 13}, .text = "Player ID"},
    {.id = IDC_SPINEDIT1, .kind = ControlKind::SpinEdit, .rect = {120, 128, 113, 22},
     .largestNumber = kLargestPlayerId},
    {.id = IDC_LABEL7, .kind = ControlKind::Label, .rect = {240, 132, 145, 13}, .text = "Set to 0 to create a new player"},
    {.id = IDC_LABELEDEDIT4, .kind = ControlKind::Edit, .rect = {400, 128, 113, 21}, .text = "Extracted player ID",
     .readOnly = true, .labelId = IDC_LABELEDEDIT4_LABEL, .labelWidth = 90, .largestNumber = kLargestExtractedId},
    {.id = IDC_LABEL4, .kind = ControlKind::Label, .rect = {356, 160, 79, 13}, .text = "Version: r1y2005"},
    {.id = IDC_LABEL5, .kind = ControlKind::Label, .rect = {335, 176, 121, 13}, .textResource = IDS_AUTHOR_NOTICE},
    {.id = IDC_LABEL8, .kind = ControlKind::Label, .rect = {300, 192, 192, 13},
     .text = "This is not official Vorthane software."},
    {.id = IDC_LABEL9, .kind = ControlKind::Label, .rect = {280, 208, 235, 13}, .textResource = IDS_TRADEMARK_NOTICE},
};

// A length at `dpi`, rounded to the nearest pixel.
int ScaleToDpi(int length, int dpi);
LayoutRect ScaleToDpi(const LayoutRect& rect, int dpi);

// A labelled edit's label: above the box, 3 pixels apart, 13 pixels high.
LayoutRect LabelAbove(const LayoutRect& edit, int labelWidth);

// The widest a label may grow, at 96 DPI, where a font is wider than the design's: up to the
// next control on its row, or to the window's right margin.
int LabelRoomWidth(const LayoutRect& label);

// Whether the control with this ID is one of the read-only edits.
bool IsReadOnlyEdit(int id);

// An edit's text margins at `dpi`, each side: narrow, as the design's bitmap font has them.
int EditMargin(int dpi);
