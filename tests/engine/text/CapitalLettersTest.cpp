#include "engine/text/CapitalLetters.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

// One byte of every value at every place of capitals of lengths around the vector width: only
// A to Z leave the text all capitals.
TEST(CapitalLettersTest, FindsEveryByteOtherThanACapitalAtEveryPlace) {
    for (const std::size_t length : {1, 7, 8, 9, 63, 64, 65, 130}) {
        const Text capitals(length, 'Q');
        EXPECT_TRUE(AllCapitals(capitals)) << length;
        for (int byte = 0; byte < 256; ++byte) {
            const bool capital = byte >= 'A' && byte <= 'Z';
            for (std::size_t place = 0; place < length; ++place) {
                Text text = capitals;
                text[place] = static_cast<char>(byte);
                ASSERT_EQ(AllCapitals(text), capital)
                    << byte << " at " << place << " of " << length;
            }
        }
    }
    EXPECT_TRUE(AllCapitals(""));
    EXPECT_EQ(CapitalsOf("Ab C-D\xC4Z"), "ACDZ");
}

} // namespace
} // namespace letterstat
