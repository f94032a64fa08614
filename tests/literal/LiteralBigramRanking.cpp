#include "tests/literal/LiteralBigramRanking.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace letterstat::literal {
namespace {

// Entries numbered from 1; entry 0 is unused.
struct BigramTables {
    std::vector<Text> Texts;
    std::vector<Number> Counts;

    explicit BigramTables(Number entries) : Texts(entries + 1), Counts(entries + 1, 0) {}
};

std::string_view PairAt(std::string_view text, Number position) {
    return text.substr(position - 1, 2);
}

void Reset(BigramTables& tables, Number n) {
    for (Number k = 1; k + 1 <= n; ++k) {
        tables.Texts[k] = "??";
        tables.Counts[k] = 0;
    }
}

// A "??" in the text is a bigram like any other: the entry to be filled is not moved on past
// earlier entries that equal the marker, so no entry shifts.
void Collect(BigramTables& tables, std::string_view text, Number n) {
    for (Number i = 1; i + 3 <= n; ++i) {
        tables.Texts[i] = PairAt(text, i);
        tables.Counts[i] = 1;
        for (Number j = i + 1; j + 1 <= n; ++j) {
            if (text[j - 1] == tables.Texts[i][0] && text[j] == tables.Texts[i][1]) {
                tables.Counts[i] += 1;
            }
        }
    }
}

void Select(BigramTables& tables, Number n) {
    for (Number r = 1; r <= BigramPlaceCount; ++r) {
        for (Number j = r + 1; j + 1 <= n; ++j) {
            if (tables.Counts[j] > tables.Counts[r]) {
                std::swap(tables.Texts[r], tables.Texts[j]);
                std::swap(tables.Counts[r], tables.Counts[j]);
            }
        }
    }
}

} // namespace

std::array<BigramPlace, BigramPlaceCount> RankBigrams(AnalysisState& state, std::string_view text) {
    state.TextLength = text.size();
    const Number n = state.TextLength;
    BigramTables tables(std::max<Number>(n, BigramPlaceCount));
    Reset(tables, n);
    Collect(tables, text, n);
    Select(tables, n);
    std::array<BigramPlace, BigramPlaceCount> places;
    for (Number r = 1; r <= BigramPlaceCount; ++r) {
        places[r - 1] = {tables.Texts[r], tables.Counts[r]};
    }
    return places;
}

} // namespace letterstat::literal
