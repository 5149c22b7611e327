#pragma once
#include <string>

// The folder of the running program's own executable, with its trailing '\'.
std::string ModuleFolder();
