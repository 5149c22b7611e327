#pragma once
#include <string_view>

// The launcher's command-line options. Without one (or with anything it does not know) it opens
// its window, as it always has.
enum class LauncherOption {
    None,
    Restore,  // puts the original server address back into the client named in config.ini
    Launch,   // launches with the saved settings, opening the window only when something is wrong
};

// The option a command line (the whole of it, the program's own name first, as Windows gives it)
// asks for. An option is one word after the program's name: "/name", "-name" or "--name", its
// letters in any case ("/restore", "-Restore", "--RESTORE").
LauncherOption OptionOf(std::string_view commandLine);
