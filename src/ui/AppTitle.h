#pragma once

// The application title: the caption of the main window, its task-bar entry and every message box.
inline constexpr const char* kApplicationTitle = "Vorthane: Quillmarsh Launcher";
