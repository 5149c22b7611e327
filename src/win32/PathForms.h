#pragma once
#include <windows.h>

#include <string>

// The other spellings of a file's path: one file may be named by its long or short names, in any
// letter case, through another drive.

// The one full path of an open file, whatever spelling opened it: its long names as the file
// system spells them, through the drive of its own volume (not a substituted one), without the
// "\\?\" form. Empty when Windows cannot tell.
std::string CanonicalPath(HANDLE file);

// The same for the file or folder at `path`; empty when it cannot be opened.
std::string CanonicalPathOf(const std::string& path);

// True when both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b);

// The short (8.3) form of an existing path, where its volume keeps short names; empty when
// Windows gives none.
std::string ShortPathOf(const std::string& path);
