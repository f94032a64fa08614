/*
 * Cleans a text in place within WorkText, one position per pass, until ScanPos lies beyond the
 * end. Each pass upper-cases the byte, deletes it if it is not allowed and replaces digits,
 * umlauts and sharp s by words in capitals. The result is copied to CleanedText, and the returned
 * reference points into the state, so the next call with that state overwrites it.
 */
#include "tests/literal/LiteralTextCleaning.h"

#include <string>

namespace letterstat::literal {
namespace {

// Changes only a to z; umlauts keep their case, and the replacement table lists both forms.
unsigned char UpperCase(unsigned char c) {
    return c >= 0x61 && c <= 0x7A ? c - 0x20 : c;
}

bool IsAllowed(unsigned char c) {
    return (c >= 0x30 && c <= 0x39) || (c >= 0x41 && c <= 0x5A) || c == 0xC4 || c == 0xD6 ||
           c == 0xDC || c == 0xDF || c == 0xE4 || c == 0xF6 || c == 0xFC;
}

// The word of a byte of the replacement table, or an empty view.
std::string_view ReplacementOf(unsigned char c) {
    switch (c) {
    case 0x30:
        return "NULL";
    case 0x31:
        return "EINS";
    case 0x32:
        return "ZWEI";
    case 0x33:
        return "DREI";
    case 0x34:
        return "VIER";
    case 0x35:
        return "FUENF";
    case 0x36:
        return "SECHS";
    case 0x37:
        return "SIEBEN";
    case 0x38:
        return "ACHT";
    case 0x39:
        return "NEUN";
    case 0xC4:
    case 0xE4:
        return "AE";
    case 0xD6:
    case 0xF6:
        return "OE";
    case 0xDC:
    case 0xFC:
        return "UE";
    case 0xDF:
        return "SS";
    default:
        return {};
    }
}

unsigned char ByteAt(const Text& text, Number position) {
    return static_cast<unsigned char>(text[position - 1]);
}

void RunPass(AnalysisState& state) {
    Text& text = state.WorkText;
    const Number p = state.ScanPos;
    text[p - 1] = static_cast<char>(UpperCase(ByteAt(text, p)));
    bool deleting = false;
    if (!IsAllowed(ByteAt(text, p))) {
        text.erase(p - 1, 1);
        deleting = true;
    }
    // After a deletion the next byte has moved up to p and is looked up in this same pass; if the
    // last byte was deleted, there is none to read.
    if (!text.empty() && p <= text.size()) {
        const std::string_view word = ReplacementOf(ByteAt(text, p));
        if (!word.empty()) {
            text.erase(p - 1, 1);
            text.insert(p - 1, word);
            // Moves to the last letter of the word; the step below then goes past it, unless a
            // byte was deleted. For ".7" the pass ends on the N of SIEBEN, which the next pass
            // leaves as it is.
            state.ScanPos += word.size() - 1;
        }
    }
    if (!deleting) {
        state.ScanPos += 1;
    }
}

} // namespace

const Text& NormalizeText(AnalysisState& state, std::string_view input) {
    state.WorkText = input;
    state.ScanPos = 1;
    if (!state.WorkText.empty()) {
        do {
            RunPass(state);
        } while (!(state.WorkText.size() < state.ScanPos));
    }
    state.CleanedText = state.WorkText;
    state.TextLength = state.WorkText.size();
    return state.CleanedText;
}

} // namespace letterstat::literal
