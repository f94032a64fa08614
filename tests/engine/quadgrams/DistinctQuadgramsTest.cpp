#include "engine/quadgrams/DistinctQuadgrams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letterstat {
namespace {

std::vector<std::string> Spelled(const std::vector<WeightedQuadgram>& quadgrams) {
    std::vector<std::string> spelled;
    for (const WeightedQuadgram& q : quadgrams) {
        std::string s;
        for (const std::uint8_t letter : q.Letters) {
            s += static_cast<char>('A' + letter);
        }
        spelled.push_back(s + "=" + std::to_string(static_cast<int>(q.Weight)));
    }
    return spelled;
}

TEST(DistinctQuadgramsTest, CountsEachOnceInTableOrderAcrossOtherBytes) {
    // Table order, not the order of the text; a blank or a digit does not break a quadgram.
    EXPECT_EQ(Spelled(DistinctQuadgrams("ZZZ Z1AAAA ZZZZ")),
              (std::vector<std::string>{"AAAA=1", "AAAZ=1", "AAZZ=1", "AZZZ=1", "ZAAA=1", "ZZAA=1",
                                        "ZZZA=1", "ZZZZ=2"}));
    EXPECT_TRUE(DistinctQuadgrams("ABC").empty());
    EXPECT_TRUE(DistinctQuadgrams("abcd").empty());
}

} // namespace
} // namespace letterstat
