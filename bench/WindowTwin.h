#pragma once

// The floor of the start-up figure: a twin of the launcher's window, with the same frame and icon,
// the same controls at the same places with common controls 6, the same font and a picture of the
// same size, made straight in WinMain with constant texts, its fields filled as the launcher's
// are. It reads no settings and handles no DPI: what the launcher takes beyond it is the
// launcher's own work. Started with a program's path (quoted) on its command line, its Launch
// button starts that program as the launcher starts the client and closes the window: the floor of
// the Launch figure.
inline constexpr const char* kWindowTwinClass = "QuillmarshBenchWindowTwin";
inline constexpr const char* kWindowTwinCaption = "Quillmarsh benchmark: window twin";
