/*
 * Checks the German reference table against published shares and against the validation of shares,
 * then tests the conversion of counts to shares and the validation itself. The refusal test builds
 * 26 shares from each row: one letter gets the row's value, the others split the rest, and a scale
 * shifts the whole sum. A row can therefore spoil one letter or the sum separately.
 */
#include "engine/statistics/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace letterstat {
namespace {

// The commonly published German letter shares in percent (Beker and Piper), A to Z.
constexpr std::array<double, LetterCount> BekerPiper = {
    6.51, 1.89, 3.06, 5.08, 17.40, 1.66, 3.01, 4.76, 7.55, 0.27, 1.21, 3.44, 2.53,
    9.78, 2.51, 0.79, 0.02, 7.00,  7.27, 6.15, 4.35, 0.67, 1.89, 0.03, 0.04, 1.13};

TEST(ReferenceTableTest, GermanIsWithinOneAndAHalfPointsOfThePublishedTable) {
    const ReferenceTable& german = GermanReference();
    EXPECT_EQ(german.Name, "de");
    for (int i = 0; i < LetterCount; ++i) {
        // The table holds fractions and the published list percent, hence the factor 100. For E,
        // listed at 17.40, anything from 15.90 to 18.90 passes.
        EXPECT_NEAR(100.0 * german.Shares[i], BekerPiper[i], 1.5) << static_cast<char>('A' + i);
    }
    EXPECT_EQ(ReferenceTableError(german), std::nullopt);
    // Number{0} makes the sum run in Number; a plain 0 would add in int. Begin and end come from
    // two calls, which must therefore refer to the same array.
    EXPECT_GT(std::accumulate(GermanCorpusCounts().begin(), GermanCorpusCounts().end(), Number{0}),
              1'000'000U);
}

TEST(ReferenceTableTest, SharesOfCountsDivideByTheTotal) {
    std::array<Number, LetterCount> counts{};
    // A total of 0 leaves nothing to divide by, so the result is empty.
    EXPECT_EQ(SharesOfCounts(counts), std::nullopt);
    counts[0] = 3;
    counts[25] = 1;
    const auto shares = SharesOfCounts(counts);
    ASSERT_TRUE(shares);
    EXPECT_DOUBLE_EQ((*shares)[0], 0.75);
    EXPECT_DOUBLE_EQ((*shares)[25], 0.25);
    EXPECT_DOUBLE_EQ((*shares)[1], 0.0);
}

struct SharesCase {
    const char* Name;
    int Letter; // the letter that gets Value, the others share the rest evenly
    // Empty stands for a letter whose share was not given.
    std::optional<double> Value;
    double Scale;          // every share is multiplied by it
    const char* ErrorPart; // empty: accepted
};

TEST(ReferenceTableTest, RefusesMissingNegativeAndBadlySummedShares) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A share of 0 is allowed. The sum may miss 1 by about a millionth: 0.9e-6 too much passes,
    // 1.1e-6 too much is refused.
    const SharesCase cases[] = {
        {"even", 0, 1.0 / 26, 1.0, ""},
        {"zero share", 4, 0.0, 1.0, ""},
        {"just within", 0, 1.0 / 26, 1.0 + 0.9e-6, ""},
        {"missing", 7, std::nullopt, 1.0, "fehlt der Anteil des Buchstabens H"},
        {"negative", 2, -0.01, 1.0, "Buchstabens C"},
        {"not a number", 25, nan, 1.0, "Buchstabens Z"},
        {"infinite", 1, inf, 1.0, "Buchstabens B"},
        {"percent", 0, 1.0 / 26, 100.0, "ergeben zusammen 100"},
        {"just beyond", 0, 1.0 / 26, 1.0 + 1.1e-6, "statt 1"},
        {"too little", 0, 1.0 / 26, 0.99, "ergeben zusammen 0.99"},
    };
    for (const SharesCase& c : cases) {
        std::array<std::optional<double>, LetterCount> shares;
        // A missing or non-finite value cannot be subtracted from 1, so the others then get 1/25
        // each and stay valid. For −0.01 they get 1.01 / 25 = 0.0404, which keeps the sum at 1 and
        // leaves the sign as the sole fault.
        const double rest = c.Value && std::isfinite(*c.Value) ? (1.0 - *c.Value) / 25 : 1.0 / 25;
        for (int i = 0; i < LetterCount; ++i) {
            shares[i] = i == c.Letter ? c.Value : rest;
            if (shares[i]) {
                *shares[i] *= c.Scale;
            }
        }
        const std::optional<std::string> error = ReferenceSharesError(shares);
        if (*c.ErrorPart == '\0') {
            EXPECT_EQ(error, std::nullopt) << c.Name;
        } else {
            ASSERT_TRUE(error) << c.Name;
            EXPECT_NE(error->find(c.ErrorPart), std::string::npos) << c.Name << ": " << *error;
        }
    }
}

} // namespace
} // namespace letterstat
