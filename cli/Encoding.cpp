#include "Encoding.h"

#include "Windows1252.h"

#include <array>

namespace letterstat::cli {

namespace {

constexpr unsigned char ContinuationLow = 0x80;
constexpr unsigned char ContinuationHigh = 0xBF;

struct SequenceShape {
    int length = 0;                              // 0: the byte cannot start a sequence
    unsigned char secondLow = ContinuationLow;   // allowed range of the second byte, which rules
    unsigned char secondHigh = ContinuationHigh; // out overlong forms, surrogates and > U+10FFFF
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, ContinuationHigh};
    }
    if (lead == 0xED) {
        return {3, ContinuationLow, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3};
    }
    if (lead == 0xF0) {
        return {4, 0x90, ContinuationHigh};
    }
    if (lead == 0xF4) {
        return {4, ContinuationLow, 0x8F};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4};
    }
    return {};
}

// The character of a well-formed sequence at the start of bytes, with its length; none if the
// sequence there is not well-formed.
std::optional<std::pair<char32_t, int>> DecodeSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const SequenceShape shape = ShapeOf(lead);
    if (shape.length == 0 || bytes.size() < static_cast<std::size_t>(shape.length)) {
        return std::nullopt;
    }
    if (shape.length == 1) {
        return std::pair<char32_t, int>{lead, 1};
    }
    static constexpr std::array<unsigned char, 5> LeadMask{0, 0, 0x1F, 0x0F, 0x07};
    char32_t character = lead & LeadMask[shape.length];
    for (int i = 1; i < shape.length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const unsigned char low = i == 1 ? shape.secondLow : ContinuationLow;
        const unsigned char high = i == 1 ? shape.secondHigh : ContinuationHigh;
        if (byte < low || byte > high) {
            return std::nullopt;
        }
        character = (character << 6) | (byte & 0x3F);
    }
    return std::pair<char32_t, int>{character, shape.length};
}

// The end of the run of ASCII bytes that starts at offset.
std::size_t AsciiRunEnd(std::string_view bytes, std::size_t offset) {
    while (offset < bytes.size() && static_cast<unsigned char>(bytes[offset]) < 0x80) {
        ++offset;
    }
    return offset;
}

const std::array<std::string, 256>& Utf8OfEveryByte() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> forms;
        for (int byte = 0; byte < 256; ++byte) {
            AppendUtf8(forms[byte], Cp1252ToUnicode(static_cast<unsigned char>(byte)));
        }
        return forms;
    }();
    return table;
}

} // namespace

DecodedText DecodeUtf8(std::string_view bytes) {
    DecodedText decoded;
    decoded.text.reserve(bytes.size());
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t asciiEnd = AsciiRunEnd(bytes, offset);
        decoded.text.append(bytes.substr(offset, asciiEnd - offset));
        offset = asciiEnd;
        if (offset == bytes.size()) {
            break;
        }
        const auto sequence = DecodeSequence(bytes.substr(offset));
        if (!sequence) {
            decoded.invalidOffset = offset;
            return decoded;
        }
        const auto [character, length] = *sequence;
        if (const auto byte = UnicodeToCp1252(character)) {
            decoded.text.push_back(static_cast<char>(*byte));
        } else {
            decoded.text.push_back('?');
            ++decoded.replaced;
        }
        offset += static_cast<std::size_t>(length);
    }
    return decoded;
}

DecodedText DecodeInput(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Cp1252) {
        return DecodedText{Text(bytes), std::nullopt, 0};
    }
    return DecodeUtf8(bytes);
}

std::string Cp1252ToUtf8(std::string_view text) {
    const auto& forms = Utf8OfEveryByte();
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t asciiEnd = AsciiRunEnd(text, offset);
        out.append(text.substr(offset, asciiEnd - offset));
        offset = asciiEnd;
        if (offset < text.size()) {
            out += forms[static_cast<unsigned char>(text[offset++])];
        }
    }
    return out;
}

std::string EncodeOutput(std::string_view text, Encoding encoding) {
    return encoding == Encoding::Cp1252 ? std::string(text) : Cp1252ToUtf8(text);
}

void AppendUtf8(std::string& out, char32_t character) {
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | (character >> 6));
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        put(0xE0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3F));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

} // namespace letterstat::cli
