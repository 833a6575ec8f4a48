/*
 * Tests convertStartNumber. It accepts decimal text with leading spaces and a sign, as well as hex
 * text after $, x or 0x; a 32-bit hex value is read as signed. Any other text, or a value outside
 * int32, raises ConvertError with a fixed message.
 */
#include "renaming/errors.h"
#include "renaming/start_number.h"

#include <gtest/gtest.h>

using namespace tarvel;

TEST(StartNumber, ValidTexts)
{
    // Hex values wrap into signed 32 bits: $FFFFFFFF gives -1, and negating it gives 1; leading
    // zeros do not count toward the length limit.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"0", 0},
        {"007", 7},
        {"  42", 42},
        {"+5", 5},
        {"-5", -5},
        {"   -12", -12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"0x10", 16},
        {"0XfF", 255},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"-$10", -16},
        {"-$FFFFFFFF", 1},
        {"$000000010", 16},
        {"00000000000000000001", 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(convertStartNumber(text), value) << "'" << text << "'";
}

TEST(StartNumber, InvalidTextsRaiseTheConversionError)
{
    // Trailing spaces, tabs, inner signs, decimal points, exponents and non-ASCII digits are all
    // refused.
    const std::string cases[] = {
        "", " ", "   ", "+", "-", "$", "x", "0x", "0X", "-$",
        "1 ", "12a", "1,5", "1.5", "2147483648", "-2147483649", "$100000000",
        "+-1", "- 1", "$G", "0x-1", "1e3", "\t1", "١",
    };
    for (const auto& text : cases) {
        try {
            convertStartNumber(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' ist kein gültiger Integerwert");
        }
    }
}
