#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <array>
#include <memory>
#include <string_view>

namespace letterstat {

// A letter-to-letter cipher as one lookup per byte: each capital to its cipher letter, any other
// byte to itself.
using ByteTable = std::array<unsigned char, 256>;

// The byte table of the 26 letters that A to Z turn into.
ByteTable LetterTable(const std::array<char, LetterCount>& letters);

// The table that undoes the given one on the capitals.
ByteTable InverseTable(const ByteTable& table);

// Appends the capitals looked up in the table to out.
void AppendMapped(const ByteTable& table, std::string_view capitals, Text& out);

// The same in place.
void MapInPlace(const ByteTable& table, char* letters, std::size_t n);

// The streams of the ciphers that turn each letter into one letter by a fixed table.
std::unique_ptr<CipherStream> CaesarStream(const CipherKey& key, CipherDirection direction);
std::unique_ptr<CipherStream> AtbashStream(const CipherKey& key, CipherDirection direction);
std::unique_ptr<CipherStream> AffineStream(const CipherKey& key, CipherDirection direction);
std::unique_ptr<CipherStream> SubstitutionStream(const CipherKey& key, CipherDirection direction);

} // namespace letterstat
