/*
 * Checks the steps from which keys are built out of words: cleaning a word, filling up an alphabet
 * or a square, ordering columns, and telling lists of numbers from words. The results are compared
 * with values worked out by hand.
 */
#include "engine/ciphers/KeyWords.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

// Turns the letters of a key or a square into a string, so that they compare with a literal and
// print readably on failure.
std::string Letters(const auto& letters) {
    return std::string(letters.begin(), letters.end());
}

TEST(KeyWordsTest, CleansAWordAsATextIsCleaned) {
    EXPECT_EQ(CleanKeyWord("Schl\xFCssel 2!"), "SCHLUESSELZWEI");
    // The literal is split because e is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(CleanKeyWord("Stra\xDF"
                           "e"),
              "STRASSE");
    EXPECT_EQ(CleanKeyWord(" -.,"), "");
    EXPECT_EQ(CleanKeyWord(""), "");
}

TEST(KeyWordsTest, PutsAWordsDistinctLettersBeforeTheRestOfTheAlphabet) {
    EXPECT_EQ(Letters(KeywordAlphabet("GEHEIM")), "GEHIMABCDFJKLNOPQRSTUVWXYZ");
    EXPECT_EQ(Letters(KeywordAlphabet("")), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Letters(KeywordSquare("PLAYFAIREXAMPLE").Square), "PLAYFIREXMBCDGHKNOQSTUVWZ");
    // J is read as I, and no J is left over for the square.
    EXPECT_EQ(Letters(KeywordSquare("JAZZ").Square), "IAZBCDEFGHKLMNOPQRSTUVWXY");
    EXPECT_EQ(Letters(KeywordSquare("").Square), "ABCDEFGHIKLMNOPQRSTUVWXYZ");
}

TEST(KeyWordsTest, OrdersColumnsByTheirLettersEqualOnesFromTheLeft) {
    EXPECT_EQ(KeywordColumns("ZEBRA"), (TranspositionKey{4, 2, 1, 3, 0}));
    EXPECT_EQ(KeywordColumns("BANANA"), (TranspositionKey{1, 3, 5, 0, 2, 4}));
    EXPECT_EQ(KeywordColumns("A"), (TranspositionKey{0}));
}

TEST(KeyWordsTest, ReadsListsOfNumbers) {
    struct KeyWordCase {
        std::string_view Text;
        std::optional<TranspositionKey> List;
    };
    // ReadNumberList judges the form only: 7 is a valid list though it is no order of columns.
    // Blanks around a number are allowed, but not in place of a comma, and a number too large for
    // its type gives nullopt instead of wrapping round.
    const KeyWordCase cases[] = {
        {"2,0,3,1", TranspositionKey{2, 0, 3, 1}},
        {" 2 , 0,\t1 ", TranspositionKey{2, 0, 1}},
        {"7", TranspositionKey{7}},
        {"", std::nullopt},
        {"2,,1", std::nullopt},
        {"2,1,", std::nullopt},
        {",2", std::nullopt},
        {"2 1", std::nullopt},
        {"-1,0", std::nullopt},
        {"1;0", std::nullopt},
        {"99999999999999999999,0", std::nullopt},
    };
    for (const KeyWordCase& c : cases) {
        EXPECT_EQ(ReadNumberList(c.Text), c.List) << c.Text;
    }
    EXPECT_TRUE(HoldsDigit("ZEBRA7"));
    EXPECT_FALSE(HoldsDigit("ZEBRA"));
}

} // namespace
} // namespace letterstat
