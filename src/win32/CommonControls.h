#pragma once

// The common controls (comctl32), in version 6 as the manifest asks, loaded when the window is
// about to be made rather than at start-up: a launch without a window (/launch, /restore) never
// loads them, nor what they bring with them (the visual styles, a desktop to register classes on).
// Registers the standard controls and the up-down, once. Raises std::system_error when they
// cannot be loaded.
void LoadCommonControls();
