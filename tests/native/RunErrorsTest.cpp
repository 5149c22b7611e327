/*
 * Checks the texts two error classes carry in what(): one picks its text by a numeric code, the
 * other builds it around a file's path.
 */
#include <gtest/gtest.h>

#include "rules/RunErrors.h"

namespace {

TEST(RunErrors, InOutErrorTextsByCode) {
    struct {
        int code;
        const char* text;
    } cases[] = {
        {2, "File not found"},       {3, "Invalid filename"},       {4, "Too many open files"},
        {5, "File access denied"},   {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {32, "I/O error 32"},       {112, "I/O error 112"},
    };
    // Codes without wording of their own, here 32 and 112, read as "I/O error" and the number.
    for (const auto& c : cases) {
        EInOutError error(c.code);
        EXPECT_STREQ(error.what(), c.text);
        EXPECT_EQ(error.ErrorCode(), c.code);
    }
}

TEST(RunErrors, SettingsWriteErrorNamesTheFile) {
    EXPECT_STREQ(EIniFileException("C:\\Launcher\\config.ini", 5).what(), "Unable to write to C:\\Launcher\\config.ini");
}

}  // namespace
