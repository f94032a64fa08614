/*
 * Encodes Windows-1252 bytes as UTF-8 and decodes UTF-8 through Utf8Decoder. For encoding, each
 * byte has its UTF-8 form in a table that is built once with AppendUtf8, and an encoder picked
 * once, on first use, writes these forms into the caller's buffer.
 */
#include "cli/encoding/Encoding.h"

#include "cli/encoding/Utf8Decoder.h"
#include "engine/kernels/Kernels.h"
#include "engine/text/ByteForms.h"
#include "engine/text/Windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace letterstat::cli {

namespace {

std::string Utf8Form(unsigned char byte) {
    std::string form;
    AppendUtf8(form, Cp1252ToUnicode(byte));
    return form;
}

const ByteForms& Utf8OfEveryByte() {
    static const ByteForms table = MakeByteForms(Utf8Form);
    return table;
}

using PieceEncoder = std::size_t (*)(const unsigned char* bytes, std::size_t n, char* dest);

// ASCII is copied eight bytes at a time.
std::size_t EncodeByWords(const unsigned char* bytes, std::size_t n, char* dest) {
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    // The mask keeps the top bit of each of the eight bytes: zero means that all are ASCII, while
    // a set bit marks a byte from 0x80 up, whose UTF-8 form is longer than one byte.
    return PutFormsByWords(Utf8OfEveryByte(), bytes, n, dest,
                           [](std::uint64_t word) { return word & 0x8080808080808080; });
}

#if LETTERSTAT_X86_KERNELS
std::size_t EncodeWide(const unsigned char* bytes, std::size_t n, char* dest) {
    return kernels::avx512vbmi::EncodeUtf8(Utf8OfEveryByte(), bytes, n, dest);
}
#endif

PieceEncoder FastestEncoder() {
    return PickKernel<PieceEncoder>(EncodeByWords, nullptr, nullptr,
                                    LETTERSTAT_X86_KERNEL(EncodeWide));
}

} // namespace

DecodedText DecodeUtf8(std::string_view bytes) {
    Utf8Decoder decoder;
    DecodedText decoded;
    // The text first gets its full capacity because Decode writes through a bare pointer; the
    // length it returns then cuts off the unused rest.
    decoded.text.resize(Utf8Decoder::Capacity(bytes.size()));
    decoded.text.resize(decoder.Decode(bytes, decoded.text.data()));
    decoder.Finish();
    decoded.invalidOffset = decoder.InvalidOffset();
    decoded.replaced = decoder.Replaced();
    return decoded;
}

// dest must have its room beforehand, as Cp1252ToUtf8 provides with Utf8Capacity, since no size is
// passed along. Any kernel other than Fastest gets the word-wise encoder.
std::size_t EncodeUtf8Piece(std::string_view piece, char* dest, Kernel kernel) {
    static const PieceEncoder fastest = FastestEncoder();
    const PieceEncoder encode = kernel == Kernel::Fastest ? fastest : EncodeByWords;
    return encode(reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), dest);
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
        // U+20AC comes here: 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C give the bytes E2 82 AC.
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
