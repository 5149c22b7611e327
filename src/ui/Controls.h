#pragma once
#include <windows.h>

#include <string>

#include "Form1Layout.h"

// Plain child controls made from their design entry, and their texts.

// A child control, made where it is to stand: a window moved after its creation costs a round of
// messages for every control.
HWND CreateChild(HWND parent, int id, const wchar_t* className, const std::string& text, DWORD style,
                 const LayoutRect& rect, DWORD exStyle = 0);

// An image, edit or combo box with an edit (with its label when it has one, and `text` in it),
// button or label, at its place at `dpi`; not the spin field.
void CreateControl(HWND parent, const ControlSpec& entry, int dpi, const std::string& text = "");

// Moves a control, and a labelled edit's label, to its place at `dpi`; labels are measured in
// `measure`, which holds the controls' font.
void PlaceControl(HWND parent, HDC measure, const ControlSpec& entry, int dpi);
// Moves a window within its parent, unless it stands there already.
void PlaceWindow(HWND window, const LayoutRect& rect);

// An edit's text margin each side at `dpi` (Form1TextRooms.h), its widest number measured in
// `measure`, which holds the controls' font.
int TextMargin(HDC measure, const ControlSpec& edit, int dpi);
// Text margins of `margin` pixels, plus `rightCover` pixels at the right that another control
// covers; to be set again after each change of font.
void SetEditMargins(HWND edit, int margin, int rightCover);

// The edit of a combo box with an edit (CBS_DROPDOWN), which holds its text.
HWND ComboEdit(HWND combo);

// The colours a label, the picture or a read-only edit paints with (WM_CTLCOLORSTATIC): the brush
// of its background.
HBRUSH ColorStaticControl(HDC dc, HWND control);

std::string ControlText(HWND window);
void SetControlText(HWND window, const std::string& text);
