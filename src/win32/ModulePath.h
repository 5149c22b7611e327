#pragma once
#include <string>

// The full path of the running program's own executable.
std::string ModuleFile();

// The folder of the running program's own executable, with its trailing '\'.
std::string ModuleFolder();
