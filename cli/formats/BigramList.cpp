/*
 * Turns bigrams into terminal text: each byte is shown as itself, as an escape or, for a blank in
 * UTF-8, as a visible sign, and the places are then lined up in columns. Every rendered bigram
 * travels with its width in characters, because its byte length is no measure of the columns it
 * fills once it is UTF-8. The list is built in two passes, since no row can be padded before the
 * widest bigram and the longest count are known.
 */
#include "cli/formats/BigramList.h"

#include "cli/encoding/Encoding.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

constexpr char32_t OpenBox = 0x2423;
constexpr std::string_view EmptyPlace = "(leer)";

// Besides the ASCII control range and 0x7F, the listed bytes are the five that Windows-1252 leaves
// unassigned, so they have no character to show.
bool IsControlByte(unsigned char byte) {
    switch (byte) {
    case 0x7F:
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return true;
    default:
        return byte < 0x20;
    }
}

// The high half of the byte picks the first digit and the low half the second: 0x1F gives "\x1F",
// always four characters.
std::string HexEscape(unsigned char byte) {
    static constexpr std::string_view Digits = "0123456789ABCDEF";
    return std::string("\\x") + Digits[byte >> 4] + Digits[byte & 0x0F];
}

// The ASCII escape of a byte that would not show as itself, or nothing.
std::string EscapeOf(unsigned char byte) {
    switch (byte) {
    case '\\':
        return "\\\\";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        return IsControlByte(byte) ? HexEscape(byte) : std::string();
    }
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

} // namespace

ReadableText ReadableBigram(std::string_view bigram, Encoding encoding) {
    if (bigram.empty()) {
        // The placeholder is plain ASCII, so its byte count is also its width.
        return {std::string(EmptyPlace), EmptyPlace.size()};
    }
    ReadableText readable;
    for (const char character : bigram) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == ' ' && encoding == Encoding::Utf8) {
            AppendUtf8(readable.text, OpenBox);
            // The sign takes three bytes in UTF-8 but one column, so the width is counted by hand.
            readable.width += 1;
        } else if (const std::string escape = byte == ' ' ? HexEscape(byte) : EscapeOf(byte);
                   !escape.empty()) {
            // Escapes are ASCII in both encodings and go in unconverted.
            readable.text += escape;
            readable.width += escape.size();
        } else {
            readable.text += EncodeOutput(std::string_view(&character, 1), encoding);
            readable.width += 1;
        }
    }
    return readable;
}

std::string RenderBigramList(const std::array<BigramPlace, BigramPlaceCount>& places,
                             Encoding encoding) {
    std::array<ReadableText, BigramPlaceCount> bigrams;
    std::size_t bigramWidth = 0;
    std::size_t countWidth = 0;
    for (std::size_t place = 0; place < places.size(); ++place) {
        bigrams[place] = ReadableBigram(places[place].Bigram, encoding);
        bigramWidth = std::max(bigramWidth, bigrams[place].width);
        countWidth = std::max(countWidth, std::to_string(places[place].Count).size());
    }
    std::string list;
    for (std::size_t place = 0; place < places.size(); ++place) {
        // A bigram of width 2 beside a widest one of 6 gets four blanks after it.
        list += PadLeft(std::to_string(place + 1), 2) + ". " + bigrams[place].text +
                std::string(bigramWidth - bigrams[place].width, ' ') + "  " +
                PadLeft(std::to_string(places[place].Count), countWidth) + '\n';
    }
    return list;
}

} // namespace letterstat::cli
