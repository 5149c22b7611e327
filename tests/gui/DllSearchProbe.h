#pragma once

// A system DLL that neither the launcher nor Wine loads by itself: the probe loads it by its bare
// name, and the test plants a DLL of that name beside the launcher.
inline constexpr wchar_t kProbedDllName[] = L"hid.dll";
