/*
 * Makes key material from text: a keyword becomes a mixed alphabet, a square or a column order,
 * and a comma list becomes numbers. The keyword functions expect capitals as CleanKeyWord returns
 * them, and KeywordSquare builds on KeywordAlphabet. ReadNumberList checks only the form of a
 * list, so callers test for a column order themselves.
 */
#include "engine/ciphers/KeyWords.h"

#include "engine/text/TextCleaning.h"

#include <algorithm>
#include <numeric>

namespace letterstat {

namespace {

// Larger than any column list a user can mean, small enough that an int holds it.
constexpr int LargestListNumber = 1'000'000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

Text CleanKeyWord(std::string_view word) {
    // The buffer is made large enough for the cleaned text first, then cut to the length that
    // CleanPiece reports.
    Text cleaned(CleanedCapacity(word.size()), '\0');
    cleaned.resize(CleanPiece(word, cleaned.data()));
    return cleaned;
}

std::array<char, LetterCount> KeywordAlphabet(std::string_view capitals) {
    std::array<char, LetterCount> alphabet{};
    std::array<bool, LetterCount> used{};
    std::size_t next = 0;
    // Takes a letter only the first time, so next cannot pass 26. GEHEIM gives G, E, H, I, M, and
    // the fill goes on with A, B, C, D, F.
    const auto take = [&](char letter) {
        if (letter >= 'A' && letter <= 'Z' && !used[static_cast<std::size_t>(letter - 'A')]) {
            used[static_cast<std::size_t>(letter - 'A')] = true;
            alphabet[next++] = letter;
        }
    };
    for (const char letter : capitals) {
        take(letter);
    }
    for (int i = 0; i < LetterCount; ++i) {
        take(static_cast<char>('A' + i));
    }
    return alphabet;
}

PlayfairKey KeywordSquare(std::string_view capitals) {
    Text word(capitals);
    // Done before the alphabet is built, so that a J in the word claims the place of I. The J from
    // the fill is dropped below, leaving 25 letters.
    std::replace(word.begin(), word.end(), 'J', 'I');
    const std::array<char, LetterCount> alphabet = KeywordAlphabet(word);
    PlayfairKey key;
    std::copy_if(alphabet.begin(), alphabet.end(), key.Square.begin(),
                 [](char letter) { return letter != 'J'; });
    return key;
}

TranspositionKey KeywordColumns(std::string_view capitals) {
    TranspositionKey columns(capitals.size());
    std::iota(columns.begin(), columns.end(), 0);
    // Stable, so equal letters keep their order from left to right. ZEBRA gives 4,2,1,3,0.
    std::stable_sort(columns.begin(), columns.end(), [&](int a, int b) {
        return capitals[static_cast<std::size_t>(a)] < capitals[static_cast<std::size_t>(b)];
    });
    return columns;
}

bool HoldsDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<TranspositionKey> ReadNumberList(std::string_view text) {
    TranspositionKey numbers;
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        if (at == text.size() || text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
        int number = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            number = number * 10 + (text[at] - '0');
            // Tested after each digit, so number never exceeds 10,000,009 and cannot overflow.
            if (number > LargestListNumber) {
                return std::nullopt;
            }
        }
        numbers.push_back(number);
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        if (at == text.size()) {
            return numbers;
        }
        if (text[at] != ',') {
            return std::nullopt;
        }
        // A number must follow the comma, so "2,0," is refused.
        ++at;
    }
}

} // namespace letterstat
