#pragma once

#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <memory>

namespace letterstat {

// The places (0 to 24, row by row) of the pair of letters that the pair at places a and b turns
// into: in the same row each letter's right neighbour (left in deciphering), in the same column
// the one below (above), both wrapping round, else the letter in its own row and the other's
// column. The rule speaks of places only, so it serves every square.
struct SquarePlaces {
    int First;
    int Second;
};
constexpr SquarePlaces PlayfairPlaces(int a, int b, CipherDirection direction) {
    constexpr int Side = 5;
    const int step = direction == CipherDirection::Encipher ? 1 : Side - 1;
    const int rowA = a / Side, columnA = a % Side;
    const int rowB = b / Side, columnB = b % Side;
    if (rowA == rowB) {
        return {rowA * Side + (columnA + step) % Side, rowB * Side + (columnB + step) % Side};
    }
    if (columnA == columnB) {
        return {(rowA + step) % Side * Side + columnA, (rowB + step) % Side * Side + columnB};
    }
    return {rowA * Side + columnB, rowB * Side + columnA};
}

// The stream of Playfair: letters in pairs through the square, an X between two equal letters of
// a pair and after an odd last letter (a Q where that letter is an X). It holds back the first
// letter of an unfinished pair.
std::unique_ptr<CipherStream> PlayfairStream(const CipherKey& key, CipherDirection direction);

} // namespace letterstat
