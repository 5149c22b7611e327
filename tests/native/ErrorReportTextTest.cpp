#include <gtest/gtest.h>

#include "rules/ErrorReportText.h"

namespace {

TEST(ErrorReportText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Read beyond end of file", "Read beyond end of file."},
        {"File access denied", "File access denied."},
        {"DNS lookup: invalid host name.", "DNS lookup: invalid host name."},
        {"localhost: can't start DNS lookup, error #10093", "localhost: can't start DNS lookup, error #10093."},
        {"I/O error 32", "I/O error 32."},  // digits sort after '.'
        {"Is it?", "Is it?."},              // so does '?'
        {"path/", "path/."},                // '/' is the character right after '.'
        {"Stop!", "Stop!"},                 // '!' sorts before '.'
        {"a-", "a-"},                       // '-' sorts right before '.'
        {"(none)", "(none)"},
        {"", ""},
        {"caf\xE9", "caf\xE9."},  // the upper half of the code page sorts after '.'
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorReportText(c.text), c.shown) << '"' << c.text << '"';
    }
}

}  // namespace
