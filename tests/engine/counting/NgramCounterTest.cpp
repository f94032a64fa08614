/*
 * Checks the counting of n-grams over the capitals of one or more texts, either at every position
 * or in consecutive blocks of n letters. Letters are added in pieces, and EndText closes a text so
 * that no n-gram or block reaches into the next one. Small cases have their rankings written out,
 * while larger random texts are compared with a literal count of substrings. Rankings are compared
 * as one string, which makes their order part of each check.
 */
#include "engine/counting/NgramCounter.h"

#include "tests/literal/LiteralStatistics.h"
#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace letterstat {
namespace {

// "ER:2 AB:1": the ranked n-grams with their counts.
std::string Listed(const std::vector<NgramCount>& ranked) {
    std::string list;
    for (const NgramCount& entry : ranked) {
        list += (list.empty() ? "" : " ") + entry.Ngram + ":" + std::to_string(entry.Count);
    }
    return list;
}

// EndText follows each text, the last one included, so a counter returned from here has no text
// left open.
NgramCounter Counted(const std::vector<Text>& texts, int n, bool blocks) {
    NgramCounter counter(n, blocks);
    for (const Text& text : texts) {
        counter.AddLetters(text);
        counter.EndText();
    }
    return counter;
}

// Ranked is written in the form that Listed gives, and Total counts occurrences rather than
// distinct n-grams.
struct NgramCase {
    std::vector<Text> Texts;
    int N;
    bool Blocks;
    std::string Ranked;
    Number Total;
};

TEST(NgramCounterTest, CountsTheNgramsOfSmallTexts) {
    // L letters give L - n + 1 overlapping n-grams but only L / n whole blocks: the 8 letters of
    // ERDBEERE hold 7 bigrams, or the 4 blocks ER, DB, EE and RE. Equal counts rank
    // alphabetically, as BE, DB, EE, RD and RE show.
    const NgramCase cases[] = {
        {{"ERDBEERE"}, 2, false, "ER:2 BE:1 DB:1 EE:1 RD:1 RE:1", 7},
        {{"ERDBEERE"}, 1, false, "E:4 R:2 B:1 D:1", 8},
        {{"ERDBEERE"}, 2, true, "DB:1 EE:1 ER:1 RE:1", 4},
        {{"ABCDEFG"}, 3, true, "ABC:1 DEF:1", 2}, // the short rest G is dropped
        {{"AB", "CD"}, 2, false, "AB:1 CD:1", 2}, // no bigram BC across the texts
        {{"ABC", "DE"}, 2, true, "AB:1 DE:1", 2}, // each text starts a new block
        {{"A", "B"}, 2, false, "", 0},
        {{"NNNN"}, 3, false, "NNN:2", 2},
        {{"ZYX", "ABC", "ZYX"}, 3, false, "ZYX:2 ABC:1", 3},
        {{"A-B c"}, 2, false, "AB:1", 1}, // bytes other than capitals are passed over
        {{"ABCDEFGHABCDEFGH"},
         8,
         false,
         "ABCDEFGH:2 BCDEFGHA:1 CDEFGHAB:1 DEFGHABC:1 EFGHABCD:1 FGHABCDE:1 GHABCDEF:1 HABCDEFG:1",
         9},
        {{"ZZZZZZZZZZZ"}, 5, true, "ZZZZZ:2", 2},
    };
    for (const NgramCase& c : cases) {
        const NgramCounter counter = Counted(c.Texts, c.N, c.Blocks);
        // A limit of 0 asks for the whole ranking, not for an empty one.
        EXPECT_EQ(Listed(counter.Ranked(0)), c.Ranked) << c.Texts.front() << " n=" << c.N;
        EXPECT_EQ(counter.Total(), c.Total) << c.Texts.front() << " n=" << c.N;
    }
}

TEST(NgramCounterTest, TopKeepsTheFirstOfTheRanking) {
    const NgramCounter counter = Counted({"ENENENERERDE"}, 2, false);
    const std::string all = Listed(counter.Ranked(0));
    EXPECT_EQ(all, "EN:3 NE:3 ER:2 DE:1 RD:1 RE:1");
    // The cut after three falls between counts 2 and 1. Limits of 6 and 100 give the same list, as
    // there are only 6 distinct bigrams.
    EXPECT_EQ(Listed(counter.Ranked(3)), "EN:3 NE:3 ER:2");
    EXPECT_EQ(Listed(counter.Ranked(6)), all);
    EXPECT_EQ(Listed(counter.Ranked(100)), all);
    EXPECT_EQ(counter.Distinct(), 6U);

    const NgramTable table = counter.Table(3);
    EXPECT_EQ(Listed(table.Ngrams), "EN:3 NE:3 ER:2");
    EXPECT_EQ(table.N, 2);
    EXPECT_TRUE(table.Overlapping);
    // Total and Distinct describe the whole count even though the table lists three entries: 12
    // letters make 11 bigrams, of which the three shown cover only 3 + 3 + 2 = 8.
    EXPECT_EQ(table.Total, 11U);
    EXPECT_EQ(table.Distinct, 6U);
    // Overlapping is the opposite of the blocks argument given to the constructor.
    EXPECT_FALSE(Counted({"ABC"}, 3, true).Table(0).Overlapping);
}

// Whatever the byte and wherever it stands among the letters, the n-grams are those of the letters
// alone: every variant is one text of one count, beside as many copies of the letters.
TEST(NgramCounterTest, PassesOverEveryOtherByteAtEveryPlace) {
    const Text letters = "ABCDEFGHIJKLMNOPQRST";
    NgramCounter withByte(3, false);
    NgramCounter plain(3, false);
    for (int byte = 0; byte < 256; ++byte) {
        // Capitals are left out because an inserted one would be counted and change the trigrams
        // around it.
        if (byte >= 'A' && byte <= 'Z') {
            continue;
        }
        // The range includes letters.size(), where the byte is appended after the last letter.
        for (std::size_t place = 0; place <= letters.size(); ++place) {
            Text text = letters;
            text.insert(place, 1, static_cast<char>(byte));
            withByte.AddLetters(text);
            withByte.EndText();
            plain.AddLetters(letters);
            plain.EndText();
        }
    }
    EXPECT_EQ(Listed(withByte.Ranked(0)), Listed(plain.Ranked(0)));
    EXPECT_EQ(withByte.Total(), plain.Total());
}

// Far more distinct long n-grams than the hash table starts with.
TEST(NgramCounterTest, CountsManyDistinctLongNgrams) {
    testing::RandomTexts random(5);
    // The second text has 8996 overlapping 5-grams but only 5^5 = 3125 possible ones, so repeats
    // are certain and existing entries have to be found again as well as new ones added.
    const std::vector<Text> texts = {random.Make(40000, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                                     random.Make(9000, "ABCDE")};
    for (const int n : {5, 8}) {
        for (const bool blocks : {false, true}) {
            const NgramCounter counter = Counted(texts, n, blocks);
            const auto expected = literal::CountNgrams(texts, n, blocks);
            EXPECT_EQ(Listed(counter.Ranked(0)), Listed(expected)) << n << " " << blocks;
            EXPECT_EQ(counter.Distinct(), expected.size());
        }
    }
}

TEST(NgramCounterTest, RefusesLengthsOutsideOneToEight) {
    // The two calls differ in the blocks argument too, so a length is refused in either way of
    // counting.
    EXPECT_THROW(NgramCounter(0, false), std::invalid_argument);
    EXPECT_THROW(NgramCounter(9, true), std::invalid_argument);
}

// Every length, both ways of counting, dense and hashed tables, over texts cut into pieces at
// random places: the same ranking, total and distinct count as the substrings give.
TEST(NgramCounterTest, MatchesTheSubstringsOfRandomTextsInPieces) {
    testing::RandomTexts random(8);
    for (const std::string_view alphabet : {testing::TwoLetters, testing::ThreeLetters,
                                            std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}) {
        for (int round = 0; round < 6; ++round) {
            std::vector<Text> texts;
            for (Number files = 1 + random.Below(4); files > 0; --files) {
                // Lengths from 0 up let some texts be empty or shorter than n; these must add
                // nothing and leave the following text unaffected.
                texts.push_back(random.Make(random.Below(400), alphabet));
            }
            for (int n = MinNgramLength; n <= MaxNgramLength; ++n) {
                for (const bool blocks : {false, true}) {
                    NgramCounter counter(n, blocks);
                    for (const Text& text : texts) {
                        for (const std::string_view piece : testing::CutIntoPieces(text, random)) {
                            counter.AddLetters(piece);
                        }
                        // Called once the pieces of a text are through, not after each piece:
                        // n-grams and blocks continue across a cut but stop at the end of the
                        // text.
                        counter.EndText();
                    }
                    const auto expected = literal::CountNgrams(texts, n, blocks);
                    // The literal count gives no total of its own, so it is summed from the
                    // entries, which works because the expected list is complete.
                    Number total = 0;
                    for (const NgramCount& entry : expected) {
                        total += entry.Count;
                    }
                    ASSERT_EQ(Listed(counter.Ranked(0)), Listed(expected))
                        << "n=" << n << " blocks=" << blocks;
                    ASSERT_EQ(counter.Total(), total);
                    ASSERT_EQ(counter.Distinct(), expected.size());
                }
            }
        }
    }
}

} // namespace
} // namespace letterstat
