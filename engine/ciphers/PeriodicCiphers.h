#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <memory>
#include <string_view>

namespace letterstat {

// Moves the letters on (enciphering) or back (deciphering) by the key's letters in turn, A = 0.
std::unique_ptr<CipherStream> ShiftStream(std::string_view key, CipherDirection direction);

// The streams of the ciphers whose key is a word that shifts letter by letter.
std::unique_ptr<CipherStream> VigenereStream(const CipherKey& key, CipherDirection direction);
std::unique_ptr<CipherStream> BeaufortStream(const CipherKey& key, CipherDirection direction);
std::unique_ptr<CipherStream> AutokeyStream(const CipherKey& key, CipherDirection direction);

} // namespace letterstat
