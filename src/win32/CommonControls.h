#pragma once
#include <windows.h>
#include <commctrl.h>

// The common controls (comctl32), in version 6 as the manifest asks, loaded when the window is
// about to be made rather than at start-up: a launch without a window (/launch, /restore) never
// loads them, nor what they bring with them (the visual styles, a desktop to register classes on).
struct CommonControlsApi {
    decltype(&::InitCommonControlsEx) InitCommonControlsEx;
    decltype(&::SetWindowSubclass) SetWindowSubclass;
    decltype(&::DefSubclassProc) DefSubclassProc;
    decltype(&::RemoveWindowSubclass) RemoveWindowSubclass;
};

// Loads them, once, and registers the standard controls and the up-down. Raises std::system_error
// when they cannot be loaded.
const CommonControlsApi& LoadCommonControls();

// The common controls once LoadCommonControls has loaded them.
const CommonControlsApi& CommonControls();
