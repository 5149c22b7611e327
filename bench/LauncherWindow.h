#pragma once
#include <windows.h>

#include <string>

class Child;

// The launcher's main window once it is shown and FormCreate has filled it from config.ini and
// player.dat (the client path, the player ID and the extracted player ID), waiting until it is.
HWND WaitForFilledLauncher(const Child& launcher, const std::string& clientPath);
