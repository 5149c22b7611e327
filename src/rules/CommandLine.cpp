/*
 * Splits the launcher's command line into an option and its arguments, and quotes single words for
 * such a line. RequestOf drops the program's name, has ArgumentWords split the rest and looks the
 * first word up in the option table. QuotedWord and ArgumentWords must keep to the same backslash
 * and quote rules, or a word would not survive being written and read back.
 */
#include "CommandLine.h"

#include <array>

#include "AsciiCase.h"
#include "TextTrim.h"

namespace {

struct OptionName {
    std::string_view name;  // in lower case
    LauncherOption option;
};

constexpr std::array<OptionName, 2> kOptions = {{
    {"restore", LauncherOption::Restore},
    {"launch", LauncherOption::Launch},
}};

// What follows the program's name: a quoted name ends at its closing quote, any other at a blank.
std::string_view AfterProgramName(std::string_view line) {
    size_t end = 0;
    if (!line.empty() && line[0] == '"') {
        end = line.find('"', 1);
        // An unclosed quote makes the whole line the program's name, leaving no arguments.
        end = end == std::string_view::npos ? line.size() : end + 1;
    } else {
        while (end < line.size() && !IsBlank(line[end])) ++end;
    }
    return line.substr(end);
}

LauncherOption OptionNamed(std::string_view word) {
    // Tested before the single dash, or "--launch" would keep one dash and match nothing.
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

}  // namespace

std::vector<std::string> ArgumentWords(std::string_view arguments) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that "" gives an empty word instead of none.
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const char c = arguments[i];
        if (c == '\\') {
            size_t run = 0;
            while (i + run < arguments.size() && arguments[i + run] == '\\') ++run;
            // Backslashes are special only before a quote: an even run is halved and the quote
            // opens or closes, an odd run is halved and the quote is literal. Three and a quote
            // give \", while C:\dir stays as it is.
            const bool beforeQuote = i + run < arguments.size() && arguments[i + run] == '"';
            word.append(beforeQuote ? run / 2 : run, '\\');
            // Stops on the last backslash, since the loop steps once more: a run of 3 at i = 5
            // leaves i at 7, and a quote at 8 is consumed below.
            i += run - 1;
            if (beforeQuote) {
                ++i;  // the quote
                if (run % 2 == 1) {
                    word += '"';
                } else {
                    quoted = !quoted;
                }
            }
            inWord = true;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (IsBlank(c) && !quoted) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The end of the text also ends a word whose quote was never closed.
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string QuotedWord(std::string_view word) {
    // An empty word needs its quotes, or it would vanish from the line.
    if (!word.empty() && word.find_first_of(" \t\"") == std::string_view::npos) return std::string(word);
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            // Held back until the next character shows whether they must be doubled.
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote itself escaped.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Undoubled, the last backslash of "C:\My Games\" would escape the closing quote.
    quoted.append(2 * backslashes, '\\');  // before the closing quote
    return quoted + '"';
}

CommandLineRequest RequestOf(std::string_view commandLine) {
    std::vector<std::string> words = ArgumentWords(AfterProgramName(commandLine));
    CommandLineRequest request;
    if (words.empty()) return request;
    request.option = OptionNamed(words.front());
    if (request.option == LauncherOption::Launch) {
        // Later words are passed on as they are, even those that look like options.
        request.arguments.assign(words.begin() + 1, words.end());
    } else if (words.size() > 1) {
        request.option = LauncherOption::None;  // /restore takes nothing after it
    }
    return request;
}
