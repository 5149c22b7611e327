#pragma once
#include <string>
#include <string_view>
#include <vector>

// The launcher's command-line options. Without one (or with anything it does not know) it opens
// its window, as it always has.
enum class LauncherOption {
    None,
    Restore,  // puts the original server address back into the client named in config.ini
    Launch,   // launches with the saved settings (or the server named after it), opening the window
              // only when something is wrong
};

// What a command line asks for: the option, and the words that follow /launch (a server's shortcut
// names its server there; a plain /launch has none).
struct CommandLineRequest {
    LauncherOption option = LauncherOption::None;
    std::vector<std::string> arguments;
};

// The request of a command line (the whole of it, the program's own name first, as Windows gives
// it). An option is the first word after the program's name: "/name", "-name" or "--name", its
// letters in any case ("/restore", "-Restore", "--RESTORE"). Words after /restore, or an unknown
// option, ask for the window.
CommandLineRequest RequestOf(std::string_view commandLine);

// The words of a command line after the program's name, split as Windows' C run-time splits them:
// blanks separate words outside double quotes; 2n backslashes before a quote stand for n and the
// quote opens or closes a quoted part, 2n+1 for n and the quote itself; other backslashes stand
// for themselves.
std::vector<std::string> ArgumentWords(std::string_view arguments);

// A word as a command line must write it to come back as it is from ArgumentWords.
std::string QuotedWord(std::string_view word);
