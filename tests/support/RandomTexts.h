#pragma once

#include "engine/analysis/AnalysisState.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace letterstat::testing {

// Byte strings drawn from a fixed seed, so every run of the tests sees the same inputs.
class RandomTexts {
public:
    explicit RandomTexts(std::uint64_t seed) : Engine(seed) {}

    // A text of the given length; each byte is drawn from the alphabet, or from all 256 byte
    // values when the alphabet is empty.
    Text Make(std::size_t length, std::string_view alphabet = {}) {
        Text text(length, '\0');
        for (char& c : text) {
            c = alphabet.empty() ? static_cast<char>(Below(256))
                                 : alphabet[static_cast<std::size_t>(Below(alphabet.size()))];
        }
        return text;
    }

    std::uint64_t Below(std::uint64_t bound) {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(Engine);
    }

private:
    std::mt19937_64 Engine;
};

// The alphabets of the randomized comparisons: every byte, few letters for many ties, the marker
// character, and the bytes that the cleaning treats in a special way.
inline constexpr std::string_view AllBytes{};
inline constexpr std::string_view TwoLetters = "AB";
inline constexpr std::string_view ThreeLetters = "ENR";
inline constexpr std::string_view QuestionMarks = "?A";
inline constexpr std::string_view MarkerAndLetters = "??ABa";
inline constexpr std::string_view CleaningBytes = "aZ09 .\r\n\xC4\xE4\xD6\xF6\xDC\xFC\xDF\xE9\xFF";
inline constexpr std::string_view MostlyLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ7\xFC .";

} // namespace letterstat::testing
