#pragma once

#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <memory>

namespace letterstat {

// The letters that name the rows and columns of the ADFGX square, in order.
inline constexpr char AdfgxLetters[] = "ADFGX";

// The stream of ADFGX: each letter as its row and column letter, then these transposed by the
// column order. It holds the whole text.
std::unique_ptr<CipherStream> AdfgxStream(const CipherKey& key, CipherDirection direction);

} // namespace letterstat
