#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/AffineKey.h"
#include "engine/ciphers/TranspositionKey.h"

#include <array>
#include <cstddef>
#include <variant>

namespace letterstat {

// A shift of every letter, A = 0: c = p + Shift mod 26.
struct CaesarKey {
    int Shift = 0; // 0 to 25
    bool operator==(const CaesarKey&) const = default;
};

// The alphabet read backwards; it has no key.
struct AtbashKey {
    bool operator==(const AtbashKey&) const = default;
};

// The periodic ciphers' keyword, capitals only, at least one.
struct VigenereKey {
    Text Word;
    bool operator==(const VigenereKey&) const = default;
};
struct BeaufortKey {
    Text Word;
    bool operator==(const BeaufortKey&) const = default;
};
struct AutokeyKey {
    Text Word; // the primer; the plaintext follows it in the key stream
    bool operator==(const AutokeyKey&) const = default;
};

// A simple substitution as a teacher enciphers with it: entry i is the cipher letter of the plain
// letter 'A' + i (the inverse of the SubstitutionKey that solve prints).
struct SubstitutionAlphabet {
    std::array<char, LetterCount> Letters{};
    bool operator==(const SubstitutionAlphabet&) const = default;
};

// A columnar transposition: the plaintext columns in reading order, 0-based.
struct ColumnKey {
    TranspositionKey Columns;
    bool operator==(const ColumnKey&) const = default;
};

// Letters of the 5 x 5 square of Playfair and ADFGX: every capital but J.
inline constexpr std::size_t SquareLetters = 25;

// A Polybius square, row by row, without J.
struct PlayfairKey {
    std::array<char, SquareLetters> Square{};
    bool operator==(const PlayfairKey&) const = default;
};

// The German army's cipher of 1918: the square's coordinates, then a columnar transposition.
struct AdfgxKey {
    PlayfairKey Square;
    TranspositionKey Order;
    bool operator==(const AdfgxKey&) const = default;
};

// Every key of every cipher; the alternative's index is its CipherKind.
using CipherKey = std::variant<CaesarKey, AtbashKey, AffineKey, VigenereKey, BeaufortKey,
                               AutokeyKey, SubstitutionAlphabet, ColumnKey, PlayfairKey, AdfgxKey>;

// The ciphers, in the order of the cipher table and of CipherKey's alternatives.
enum class CipherKind {
    Caesar,
    Atbash,
    Affine,
    Vigenere,
    Beaufort,
    Autokey,
    Substitution,
    Transposition,
    Playfair,
    Adfgx,
};

inline constexpr std::size_t CipherKindCount = std::variant_size_v<CipherKey>;

inline CipherKind KindOf(const CipherKey& key) {
    return static_cast<CipherKind>(key.index());
}

} // namespace letterstat
