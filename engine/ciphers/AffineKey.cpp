/*
 * Enciphers and deciphers under an affine key by building a table of 26 letters and sending each
 * capital through it.
 */
#include "engine/ciphers/AffineKey.h"

namespace letterstat {

namespace {

Text MapCapitals(const std::array<char, LetterCount>& table, std::string_view text) {
    Text result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = table[static_cast<unsigned char>(c - 'A')];
        }
    }
    return result;
}

} // namespace

// Needs no modular inverse: it enciphers each plain letter and stores it at the result. With A = 5
// and B = 8, B goes to 13, so entry N holds B. A must be prime to 26, or letters would collide and
// leave entries zero.
std::array<char, LetterCount> AffineDecryptionTable(AffineKey key) {
    std::array<char, LetterCount> table{};
    for (int x = 0; x < LetterCount; ++x) {
        table[static_cast<std::size_t>((key.A * x + key.B) % LetterCount)] =
            static_cast<char>('A' + x);
    }
    return table;
}

Text EncipherAffine(AffineKey key, std::string_view text) {
    std::array<char, LetterCount> table{};
    for (int x = 0; x < LetterCount; ++x) {
        table[static_cast<std::size_t>(x)] =
            static_cast<char>('A' + (key.A * x + key.B) % LetterCount);
    }
    return MapCapitals(table, text);
}

Text DecipherAffine(AffineKey key, std::string_view text) {
    return MapCapitals(AffineDecryptionTable(key), text);
}

} // namespace letterstat
