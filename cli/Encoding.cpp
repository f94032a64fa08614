#include "Encoding.h"

#include "Utf8Decoder.h"
#include "Windows1252.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace letterstat::cli {

namespace {

// The UTF-8 form of a byte in the first bytes, its length in the last, so that one entry is read
// and all eight bytes are stored at once.
using ByteForm = std::array<char, 8>;
constexpr std::size_t LengthByte = 7;

const std::array<ByteForm, 256>& Utf8OfEveryByte() {
    static const std::array<ByteForm, 256> table = [] {
        std::array<ByteForm, 256> forms{};
        for (int byte = 0; byte < 256; ++byte) {
            std::string form;
            AppendUtf8(form, Cp1252ToUnicode(static_cast<unsigned char>(byte)));
            std::memcpy(forms[byte].data(), form.data(), form.size());
            forms[byte][LengthByte] = static_cast<char>(form.size());
        }
        return forms;
    }();
    return table;
}

} // namespace

DecodedText DecodeUtf8(std::string_view bytes) {
    Utf8Decoder decoder;
    DecodedText decoded;
    decoded.text.resize(Utf8Decoder::Capacity(bytes.size()));
    decoded.text.resize(decoder.Decode(bytes, decoded.text.data()));
    decoder.Finish();
    decoded.invalidOffset = decoder.InvalidOffset();
    decoded.replaced = decoder.Replaced();
    return decoded;
}

// ASCII is copied eight bytes at a time.
std::size_t EncodeUtf8Piece(std::string_view piece, char* dest) {
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    const auto& forms = Utf8OfEveryByte();
    char* const start = dest;
    std::size_t i = 0;
    while (i < piece.size()) {
        std::uint64_t word;
        if (i + sizeof word <= piece.size()) {
            // The ASCII bytes before the first other one; the rest is overwritten next.
            std::memcpy(&word, piece.data() + i, sizeof word);
            const std::uint64_t high = word & HighBits;
            const std::size_t ascii =
                high == 0 ? sizeof word : static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
            std::memcpy(dest, &word, sizeof word);
            dest += ascii;
            i += ascii;
            if (ascii == sizeof word) {
                continue;
            }
        }
        const ByteForm& form = forms[static_cast<unsigned char>(piece[i++])];
        std::memcpy(dest, form.data(), form.size());
        dest += form[LengthByte];
    }
    return static_cast<std::size_t>(dest - start);
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out(Utf8Capacity(text.size()), '\0');
    out.resize(EncodeUtf8Piece(text, out.data()));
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
