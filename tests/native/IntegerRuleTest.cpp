#include <gtest/gtest.h>

#include "rules/IntegerRule.h"

namespace {

struct Converts {
    const char* text;
    int32_t value;
};

TEST(IntegerRule, AcceptsDecimalAndHexForms) {
    const Converts cases[] = {
        {"0", 0},
        {"7", 7},
        {" 7", 7},  // leading spaces are skipped
        {"   42", 42},
        {"+3", 3},
        {"-1", -1},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"+2147483647", 2147483647},
        {"$7F", 127},
        {"x7f", 127},
        {"X7F", 127},
        {"0x10", 16},
        {"0X1a", 26},
        {" $ff", 255},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", INT32_MIN},  // hex is taken as two's complement
        {"$FFFFFFFF", -1},
        {"0xfffffffe", -2},
        {"$00000000FF", 255},  // leading zeros do not count towards the limit
    };
    for (const Converts& c : cases) {
        auto value = TryStrToInt(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << "\" should convert";
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

TEST(IntegerRule, RefusesEverythingElse) {
    const char* cases[] = {
        "",
        " ",
        "7 ",           // nothing may follow the digits
        "1.5",
        "abc",
        "\t7",          // a tab is not a leading space
        "+",
        "-",
        "+-1",
        "-$1",          // no sign before a hex prefix
        "+0x1",
        "$",
        "0x",
        "x",
        "$G",
        "$1 ",
        "2147483648",   // one past each 32-bit limit
        "-2147483649",
        "99999999999999999999",
        "$100000000",
        "0x1FFFFFFFF",
        "1e3",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(TryStrToInt(text).has_value()) << '"' << text << "\" should not convert";
    }
}

}  // namespace
