/*
 * Feeds raw bytes to the functions that prepare text for messages and checks that what comes out
 * is valid UTF-8. Fixed cases pin the escape form, and a sweep over two-byte strings checks it
 * against DecodeUtf8.
 */
#include "cli/output/MessageText.h"

#include "cli/encoding/Encoding.h"

#include <gtest/gtest.h>

namespace letterstat::cli {
namespace {

// Each bad byte becomes a backslash, an x and two capital hex digits, so FC turns into four
// characters. Valid sequences and even a NUL byte pass unchanged.
TEST(MessageTextTest, EscapesEveryByteOutsideValidUtf8AndKeepsTheRest) {
    // Some literals are split because a hex escape would swallow a following e or A as another
    // digit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\x98\x80",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"Gr\xFC\xDF"
         "e",
         "Gr\\xFC\\xDFe"},
        {"\xC3", "\\xC3"},                            // cut off
        {"\xE2\x82", "\\xE2\\x82"},                   // cut off
        {"\xC0\xAF", "\\xC0\\xAF"},                   // overlong
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},          // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"\x80"
         "A\xC3\xA4",
         "\\x80A\xC3\xA4"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(EscapedUtf8(bytes), shown) << ::testing::PrintToString(bytes);
    }
}

TEST(MessageTextTest, EveryTwoByteStringIsShownAsValidUtf8) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
            const std::string shown = EscapedUtf8(bytes);
            EXPECT_FALSE(DecodeUtf8(shown).invalidOffset) << first << " " << second;
            // The reverse direction: input that is already valid, such as C3 A4, must not be
            // escaped.
            if (!DecodeUtf8(bytes).invalidOffset) {
                EXPECT_EQ(shown, bytes);
            }
        }
    }
}

TEST(MessageTextTest, QuotesEmptyValuesAndFileNames) {
    EXPECT_EQ(ShownValue(""), "\"\"");
    // ShownValue adds quotes to the empty value but not to this one, while QuotedName quotes both.
    EXPECT_EQ(ShownValue("latin\xA0"), "latin\\xA0");
    EXPECT_EQ(QuotedName(""), "\"\"");
    EXPECT_EQ(QuotedName("b\xE4r.txt"), "\"b\\xE4r.txt\"");
}

} // namespace
} // namespace letterstat::cli
