#pragma once
#include <windows.h>

#include "win32/Win32Handle.h"

using FontHandle = UniqueHandle<HFONT, DeleteObject>;

// The main window's font at `dpi`: the first of FontTries (FontTries.h) that the system really
// gives (GetTextFace names the face asked for) and with which every text fits its room
// (Form1TextRooms.h); the design's font as the system gives it when none does. The controls must
// exist already: their captions are measured.
FontHandle ChooseForm1Font(HWND form, int dpi);
