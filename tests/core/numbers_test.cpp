// The leading-number parse and the sum formatter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/numbers.h"

namespace hv {
namespace {

// Pins down how text and doubles turn into each other. LeadingNumber takes the number a text
// starts with and falls back to 0 when there is none, WholeNumber gives a value only when the
// entire word is a number, and FormatSum writes a double as text or returns an empty result.
// Ordinary parses run as table rows through one loop, while overflow and refusals are asserted one
// by one. The tests share no state.
struct ParseCase {
    std::string text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    // Spaces, tabs and line feeds are skipped even between digits, so "1 2 3" is 123, but a
    // carriage return or a NUL ends the number. An exponent without digits is dropped: "1e+" is 1.
    const ParseCase cases[] = {
        {"", 0},          {"abc", 0},         {"on", 0},           {"-", 0},
        {"1", 1},         {"10", 10},         {"-1", -1},          {"+7", 7},
        {"0.5", 0.5},     {".5", 0.5},        {"1.5", 1.5},        {"1.2.3", 1.2},
        {"1e3", 1000},    {"1E3", 1000},      {"2D2", 200},        {"1e", 1},
        {"1e+", 1},       {"1e-2", 0.01},     {"12abc", 12},       {"2x", 2},
        {" 1", 1},        {"\t\n1", 1},       {"1 2 3", 123},      {"- 1", -1},
        {"1 . 5", 1.5},   {"1 e 3", 1000},    {"&H10", 16},        {"&hff", 255},
        {"&O17", 15},     {"&o8", 0},         {"&H", 0},           {"&", 0},
        {"&Hz", 0},       {"\r1", 0},         {"1\r2", 1},         {"00012", 12},
        {"-0.25e1", -2.5}, {std::string("1\0" "2", 3), 1},       {"\xC3\xA9" "1", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << "text: \"" << c.text << "\"";
    }
}

TEST(LeadingNumber, HugeNumbersSaturateInsteadOfMisbehaving) {
    EXPECT_EQ(LeadingNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("1e-999"), 0.0);
    EXPECT_EQ(LeadingNumber("0.0000001e-999"), 0.0);
    EXPECT_EQ(LeadingNumber("1e99999999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    // 300 hex digits make 1200 bits, more than the 1024 a double's range covers, so this form
    // saturates too.
    EXPECT_EQ(LeadingNumber("&H" + std::string(300, 'F')), std::numeric_limits<double>::infinity());
    // A long run of digits that still fits is read exactly.
    EXPECT_DOUBLE_EQ(LeadingNumber(std::string(100000, '0') + "42"), 42);
}

TEST(FormatSum, WholeSumsArePlainDigitsAndFractionsKeepTheirDigits) {
    EXPECT_EQ(FormatSum(0), "0");
    EXPECT_EQ(FormatSum(-0.0), "0");
    EXPECT_EQ(FormatSum(80), "80");
    EXPECT_EQ(FormatSum(983039), "983039");
    EXPECT_EQ(FormatSum(-5), "-5");
    EXPECT_EQ(FormatSum(2.5), "2.5");
    // The sum is 0.30000000000000004 as a double, and the text must not show that rounding tail.
    EXPECT_EQ(FormatSum(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatSum(999999999999999), "999999999999999");
    EXPECT_EQ(FormatSum(1e-20), "1E-20");
}

TEST(FormatSum, RefusesWhatCannotBeWrittenSensibly) {
    EXPECT_FALSE(FormatSum(1e15));
    EXPECT_FALSE(FormatSum(-1e300));
    EXPECT_FALSE(FormatSum(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(FormatSum(std::nan("")));
}

TEST(WholeNumber, TakesOnlyWordsThatAreWhollyANumber) {
    EXPECT_EQ(WholeNumber("1"), 1.0);
    EXPECT_EQ(WholeNumber("32768"), 32768.0);
    EXPECT_EQ(WholeNumber("-3"), -3.0);
    EXPECT_EQ(WholeNumber("+2"), 2.0);
    EXPECT_EQ(WholeNumber("0.5"), 0.5);
    EXPECT_EQ(WholeNumber("1e3"), 1000.0);
    EXPECT_EQ(WholeNumber("1e999"), std::numeric_limits<double>::infinity());
    // LeadingNumber gets 1 from "1e" and 16 from "&H10"; here both are refused. "inf" is refused
    // as a word even though "1e999" yields infinity.
    for (const char* word : {"", "1x", "abc", "inf", "nan", "Infinity", "0x10", "&H10", "1 2",
                             "-", ".", "1e", "--1"}) {
        EXPECT_FALSE(WholeNumber(word)) << word;
    }
}

}  // namespace
}  // namespace hv
