/*
 * Creates the candidate fonts in turn, selects each into the form's DC and asks the DC what it
 * really got, since CreateFontW succeeds even for a missing face. The first to pass both checks
 * goes to the caller, who then owns it.
 */
#include "FontChoice.h"

#include <string>
#include <vector>

#include "Controls.h"
#include "FontTries.h"
#include "Form1TextRooms.h"
#include "TextMeasure.h"
#include "win32/DeviceContext.h"
#include "win32/Text.h"

namespace {

FontHandle CreateFace(const FontTry& font) {
    return FontHandle(CreateFontW(-font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                  Widen(font.face).c_str()));
}

// The font selected into `dc` has the face asked for (the system substitutes another for a face it
// lacks), and scales where it must.
bool IsFaceAskedFor(HDC dc, const FontTry& font) {
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    if (lstrcmpiW(face, Widen(font.face).c_str()) != 0) return false;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // A bitmap face has neither bit set, so it passes only when `mustScale` is false.
    return !font.mustScale || (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
}

bool FitsEveryRoom(HDC dc, HWND form, const std::vector<TextRoom>& rooms) {
    for (const TextRoom& room : rooms) {
        // A number field is measured by its widest number, so the choice does not depend on what
        // it holds now.
        const SIZE extent = TextExtent(dc, room.largestNumber ? WidestNumberIn(dc, *room.largestNumber)
                                                              : ControlText(GetDlgItem(form, room.id)));
        if (extent.cx > room.width || extent.cy > room.height) return false;
    }
    return true;
}

}  // namespace

FontHandle ChooseForm1Font(HWND form, int dpi) {
    WindowDc dc(form);
    const std::vector<TextRoom> rooms = Form1TextRooms(dpi);
    const std::vector<FontTry> tries = FontTries(dpi);
    for (const FontTry& font : tries) {
        FontHandle candidate = CreateFace(font);
        // Declared after `candidate` so that it is destroyed first: GDI does not delete a font
        // still selected into a DC.
        SelectedObject selected(dc.get(), candidate.get());
        if (IsFaceAskedFor(dc.get(), font) && FitsEveryRoom(dc.get(), form, rooms)) return candidate;
    }
    // The list is never empty, as FontTries puts the design's font first; here it is taken without
    // either check.
    return CreateFace(tries.front());
}
