#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <memory>
#include <string_view>

namespace letterstat {

// Appends the text read column by column in the order of the key, as EncipherColumns gives it,
// in one pass over the rows.
void AppendEncipheredColumns(const TranspositionKey& key, std::string_view plaintext, Text& out);

// Appends the text written back into its columns and read row by row, as DecipherColumns gives
// it, in one pass over the rows.
void AppendDecipheredColumns(const TranspositionKey& key, std::string_view ciphertext, Text& out);

// The stream of the columnar transposition: it holds the whole text and gives it out at the end.
std::unique_ptr<CipherStream> TranspositionStream(const CipherKey& key, CipherDirection direction);

} // namespace letterstat
