#include "CommandLine.h"

#include <array>

#include "AsciiCase.h"

namespace {

struct OptionName {
    std::string_view name;  // in lower case
    LauncherOption option;
};

constexpr std::array<OptionName, 2> kOptions = {{
    {"restore", LauncherOption::Restore},
    {"launch", LauncherOption::Launch},
}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// What follows the program's name: a quoted name ends at its closing quote, any other at a blank.
std::string_view AfterProgramName(std::string_view line) {
    size_t end = 0;
    if (!line.empty() && line[0] == '"') {
        end = line.find('"', 1);
        end = end == std::string_view::npos ? line.size() : end + 1;
    } else {
        while (end < line.size() && !IsBlank(line[end])) ++end;
    }
    return line.substr(end);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

LauncherOption OptionOf(std::string_view commandLine) {
    std::string_view word = Trimmed(AfterProgramName(commandLine));
    if (word.starts_with("--")) {
        word.remove_prefix(2);
    } else if (word.starts_with('/') || word.starts_with('-')) {
        word.remove_prefix(1);
    } else {
        return LauncherOption::None;
    }
    for (const OptionName& entry : kOptions) {
        if (EqualsIgnoringAsciiCase(word, entry.name)) return entry.option;
    }
    return LauncherOption::None;
}
