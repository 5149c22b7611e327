#pragma once

// The application title: the caption of the main window, its task-bar entry and every message box.
inline constexpr const wchar_t* kApplicationTitle = L"Vorthane: Quillmarsh Launcher";
