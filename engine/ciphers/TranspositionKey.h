#pragma once

#include "engine/analysis/AnalysisState.h"

#include <string_view>
#include <vector>

namespace letterstat {

// A columnar transposition key: the plaintext columns (0-based) in the order they are read. The
// plaintext is written row by row into as many columns as the key has entries, the last row
// possibly short with its letters in the first columns.
using TranspositionKey = std::vector<int>;

// Whether the key holds each of 0 to its size - 1 once, and at least one column.
bool IsColumnOrder(const TranspositionKey& key);

// The length of plaintext column c of a text of length letters in n columns.
inline std::size_t ColumnLength(std::size_t letters, std::size_t n, std::size_t c) {
    return letters / n + (c < letters % n ? 1 : 0);
}

// The text read column by column in the order of the key; every byte counts as a letter.
Text EncipherColumns(const TranspositionKey& key, std::string_view plaintext);

// The text written back into its columns and read row by row: undoes EncipherColumns.
Text DecipherColumns(const TranspositionKey& key, std::string_view ciphertext);

} // namespace letterstat
