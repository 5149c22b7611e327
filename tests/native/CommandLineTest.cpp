/*
 * Checks both directions of the launcher's command line: reading an option and the words after it,
 * and quoting a word so that reading gives it back unchanged. A line that fits no known option
 * yields None rather than an error.
 */
#include <gtest/gtest.h>

#include "rules/CommandLine.h"

namespace {

// The last restore line has no blank before the slash: the closing quote alone ends the program's
// name.
TEST(CommandLine, RecognisesAnOptionInEachFormAndCase) {
    for (const char* line : {"QuillmarshLauncher.exe /restore", "QuillmarshLauncher.exe -restore",
                             "QuillmarshLauncher.exe --restore", "QuillmarshLauncher.exe /RESTORE",
                             "\"C:\\My Games\\QuillmarshLauncher.exe\" -Restore", "launcher.exe\t/restore  ",
                             "\"C:\\a b\\launcher.exe\"/restore"}) {
        EXPECT_EQ(RequestOf(line).option, LauncherOption::Restore) << line;
    }
    for (const char* line : {"QuillmarshLauncher.exe /launch", "QuillmarshLauncher.exe -LAUNCH",
                             "\"C:\\Games\\Quillmarsh\\QuillmarshLauncher.exe\" --Launch"}) {
        EXPECT_EQ(RequestOf(line).option, LauncherOption::Launch) << line;
        EXPECT_TRUE(RequestOf(line).arguments.empty()) << line;
    }
}

// The option must match as a whole and needs its slash or dashes, so "/launched" and a bare
// "restore" do not count. /restore takes no words, so "/restore now" is refused as well, and an
// option's name inside the program's own path is ignored.
TEST(CommandLine, AnythingElseOpensTheWindow) {
    for (const char* line : {"QuillmarshLauncher.exe", "\"C:\\My Games\\QuillmarshLauncher.exe\"", "",
                             "\"C:\\restore\\QuillmarshLauncher.exe\"", "C:\\x\\QuillmarshLauncher.exe restore",
                             "launcher.exe /restor", "launcher.exe /restore now", "launcher.exe /launched", "launcher.exe ---restore",
                             "launcher.exe /"}) {
        EXPECT_EQ(RequestOf(line).option, LauncherOption::None) << line;
    }
}

// A server's shortcut names its server after /launch, each word as Windows' C run-time splits them.
TEST(CommandLine, WordsAfterLaunchAreSplitAsTheRunTimeSplitsThem) {
    const struct {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"l.exe /launch 10.0.0.1 1234 play.example.org", {"10.0.0.1", "1234", "play.example.org"}},
        {"l.exe /launch  10.0.0.1\t1234 ", {"10.0.0.1", "1234"}},
        {"l.exe /launch 10.0.0.1 1234 \"my server\"", {"10.0.0.1", "1234", "my server"}},
        {"l.exe /launch 1 \"\"", {"1", ""}},
        {"l.exe /launch a\\\\\"b c\"", {"a\\b c"}},      // 2n backslashes before a quote: n, and the quote opens
        {"l.exe /launch a\\\\\\\"b", {"a\\\"b"}},          // 2n+1: n, and the quote itself
        {"l.exe /launch a\\b", {"a\\b"}},                 // backslashes elsewhere stand for themselves
    };
    for (const auto& c : cases) {
        const CommandLineRequest request = RequestOf(c.line);
        EXPECT_EQ(request.option, LauncherOption::Launch) << c.line;
        // The program's name and /launch itself are not among the words. An empty pair of quotes
        // still counts as a word, which keeps later words in their places.
        EXPECT_EQ(request.arguments, c.words) << c.line;
    }
}

// The hard cases are backslashes next to a quote. The sixth word ends in one backslash and a
// quote, so inside quotes it needs three backslashes before that quote: two for the backslash, one
// for the quote.
TEST(CommandLine, QuotedWordComesBackAsItIs) {
    for (const std::string word : {"play.example.org", "my server", "", "a\"b", "ends\\", "two\\\\ \"quotes\\\"",
                                   "tab\there", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0"}) {
        // The extra word shows whether the quoting closes properly: a quote left open would
        // swallow "next" and give one word instead of two.
        const std::vector<std::string> words = ArgumentWords(QuotedWord(word) + " next");
        ASSERT_EQ(words.size(), 2u) << QuotedWord(word);
        EXPECT_EQ(words[0], word) << QuotedWord(word);
    }
    EXPECT_EQ(QuotedWord("play.example.org"), "play.example.org") << "quotes only where needed";
}

}  // namespace
