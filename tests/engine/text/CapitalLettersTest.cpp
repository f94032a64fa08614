#include "engine/text/CapitalLetters.h"

#include "tests/support/RandomTexts.h"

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

// Capitals of every length up to beyond six 64-byte vectors, starting at offsets all across a
// vector, with one byte other than a capital at a random place or none: about 1.3 MB in all.
TEST(CapitalLettersTest, FindsOneOtherByteAtARandomPlaceOfRandomCapitals) {
    testing::RandomTexts random(0xCA9);
    const std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t length = 0; length <= 400; ++length) {
        for (std::size_t round = 0; round < 16; ++round) {
            const std::size_t offset = (length + round * 5) % 64;
            Text text = random.Make(offset, testing::AllBytes) + random.Make(length, capitals) +
                        random.Make(8, testing::AllBytes);
            const bool withOther = length > 0 && round % 4 != 0;
            if (withOther) {
                unsigned char other = 'A';
                while (other >= 'A' && other <= 'Z') {
                    other = static_cast<unsigned char>(random.Below(256));
                }
                text[offset + random.Below(length)] = static_cast<char>(other);
            }
            ASSERT_EQ(AllCapitals(std::string_view(text).substr(offset, length)), !withOther)
                << ::testing::PrintToString(text) << " from " << offset << ", " << length;
        }
    }
}

} // namespace
} // namespace letterstat
