#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"

#include <array>
#include <optional>
#include <string_view>

namespace letterstat {

// A key word cleaned as a text is (Windows-1252 bytes in, capitals out): "Schlüssel" is
// SCHLUESSEL, digits are German number words; empty when nothing of it is a letter.
Text CleanKeyWord(std::string_view word);

// The distinct letters of the capitals in their first order, then the other letters from A to Z.
std::array<char, LetterCount> KeywordAlphabet(std::string_view capitals);

// The 5 x 5 square of the distinct letters of the capitals, J taken as I, then the other
// letters from A to Z without J.
PlayfairKey KeywordSquare(std::string_view capitals);

// The columns of a keyword in the alphabetical order of its letters, equal letters from left to
// right: ZEBRA gives 4, 2, 1, 3, 0.
TranspositionKey KeywordColumns(std::string_view capitals);

// Whether the text holds a digit, which makes a column key a list rather than a word.
bool HoldsDigit(std::string_view text);

// A list of whole numbers from 0 on, separated by commas, blanks around each allowed; none when
// the text is not of that form or a number is too large to be a column.
std::optional<TranspositionKey> ReadNumberList(std::string_view text);

} // namespace letterstat
