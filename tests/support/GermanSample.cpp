/*
 * Supplies German sample letters and a Vigenère encipherment for tests. The quotations are read as
 * UTF-8, converted to Windows-1252 and cleaned on the first call, then kept for all later ones.
 */
#include "tests/support/GermanSample.h"

#include "engine/text/TextCleaning.h"
#include "engine/text/Windows1252.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace letterstat::testing {
namespace {

// The file's UTF-8 turned into Windows-1252; the quotations hold only characters it has.
Text ReadCp1252(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    Text text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length bits of the lead byte, and each following byte adds six bits.
        // For C3 A4, 0xC3 & 0x1F is 3, and 3 << 6 | 0x24 is 0xE4, an ä. The input has to be
        // well-formed UTF-8.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            character = character << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        text.push_back(static_cast<char>(UnicodeToCp1252(character).value_or('?')));
        i += static_cast<std::size_t>(length);
    }
    return text;
}

} // namespace

const Text& GermanSampleLetters() {
    // Returns by value, so the kept letters do not depend on the local state.
    static const Text letters = [] {
        AnalysisState state;
        return NormalizeText(state, ReadCp1252(LETTERSTAT_TEST_DATA "/zitate.txt"));
    }();
    return letters;
}

// Both arguments have to consist of capitals A to Z, and the key must not be empty because its
// length is the divisor. Z under key letter B wraps round to A.
Text Vigenere(const Text& letters, const Text& key) {
    Text enciphered = letters;
    for (std::size_t k = 0; k < enciphered.size(); ++k) {
        const int shift = key[k % key.size()] - 'A';
        enciphered[k] = static_cast<char>('A' + (enciphered[k] - 'A' + shift) % LetterCount);
    }
    return enciphered;
}

} // namespace letterstat::testing
