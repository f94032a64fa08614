#pragma once

#include "engine/ciphers/CipherKey.h"

#include <array>

namespace letterstat {

// The places of the letters in the 5 x 5 square of Playfair and ADFGX, row by row from 0 to 24;
// J stands at I's place.
class PolybiusSquare {
public:
    static constexpr int Side = 5;

    explicit PolybiusSquare(const PlayfairKey& key);

    // The place of the byte, or -1 for a byte that is not a letter of the square.
    int PlaceOf(char c) const { return Places[static_cast<unsigned char>(c)]; }

    char LetterAt(int place) const { return Key.Square[static_cast<std::size_t>(place)]; }

private:
    PlayfairKey Key;
    std::array<signed char, 256> Places{};
};

} // namespace letterstat
