#pragma once

#include "engine/ciphers/CipherTable.h"

#include <string>
#include <string_view>

namespace letterstat {

// The factors prime to 26 as a user reads them: "1, 3, 5, ..., 25".
std::string AffineFactorList();

// Reading each cipher's key as a user writes it (Windows-1252): the key, or a German sentence on
// what is allowed.
KeyReading ReadCaesarKey(std::string_view key);
KeyReading ReadAffineKey(std::string_view key);
KeyReading ReadVigenereKey(std::string_view key);
KeyReading ReadBeaufortKey(std::string_view key);
KeyReading ReadAutokeyKey(std::string_view key);
KeyReading ReadSubstitutionKey(std::string_view key);
KeyReading ReadTranspositionKey(std::string_view key);
KeyReading ReadPlayfairKey(std::string_view key);
KeyReading ReadAdfgxKey(std::string_view key);

// Reading a keyword into the keys that a keyword makes.
KeyReading ReadSubstitutionKeyword(std::string_view word);
KeyReading ReadTranspositionKeyword(std::string_view word);

} // namespace letterstat
