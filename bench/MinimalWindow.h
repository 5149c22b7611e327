#pragma once

// The floor of the start-up figure: a program that only opens one window, built like the launcher.
inline constexpr const char* kMinimalWindowClass = "QuillmarshBenchMinimalWindow";
inline constexpr const char* kMinimalWindowCaption = "Quillmarsh benchmark: minimal window";
