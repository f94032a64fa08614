#include "TextCleaning.h"

#include <array>
#include <cstring>

namespace letterstat {
namespace {

// What one input byte turns into: up to six capitals, padded so that eight bytes can always be
// copied at once.
struct Replacement {
    std::array<char, 8> Letters{};
    std::uint8_t Length = 0;
};

constexpr Replacement Word(const char* letters) {
    Replacement r;
    while (letters[r.Length] != '\0') {
        r.Letters[r.Length] = letters[r.Length];
        ++r.Length;
    }
    return r;
}

constexpr std::array<Replacement, 256> MakeReplacements() {
    std::array<Replacement, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[c].Letters[0] = static_cast<char>(c);
        table[c].Length = 1;
        table[c + 0x20] = table[c];
    }
    constexpr std::array<const char*, 10> digits = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                                    "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    for (int d = 0; d < 10; ++d) {
        table['0' + d] = Word(digits[d]);
    }
    table[0xC4] = table[0xE4] = Word("AE");
    table[0xD6] = table[0xF6] = Word("OE");
    table[0xDC] = table[0xFC] = Word("UE");
    table[0xDF] = Word("SS");
    return table;
}

constexpr std::array<Replacement, 256> Replacements = MakeReplacements();

constexpr std::size_t Slack = sizeof(Replacement::Letters);

} // namespace

// One pass gives the same text as the in-place loop: every byte there is either replaced at once
// or upper-cased and filtered, and an inserted word is never touched again, so the result is the
// concatenation of what each input byte turns into.
const Text& NormalizeText(AnalysisState& state, std::string_view input) {
    std::size_t length = 0;
    for (const char c : input) {
        length += Replacements[static_cast<unsigned char>(c)].Length;
    }
    Text& out = state.WorkText;
    out.resize(length + Slack);
    char* dest = out.data();
    for (const char c : input) {
        const Replacement& r = Replacements[static_cast<unsigned char>(c)];
        std::memcpy(dest, r.Letters.data(), Slack);
        dest += r.Length;
    }
    out.resize(length);
    state.CleanedText = out;
    state.TextLength = length;
    state.ScanPos = length + 1;
    return state.CleanedText;
}

} // namespace letterstat
