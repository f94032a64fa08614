// The UTF-8 and Windows-1252 conversions of the command line: every Windows-1252 text survives
// the way to UTF-8 and back, and decoding any bytes gives what a plain code-point decoder gives,
// up to the offset of the first invalid sequence, with a leading byte-order mark dropped.
#include "FuzzCheck.h"
#include "cli/encoding/Encoding.h"
#include "engine/text/Windows1252.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string_view>

namespace {

using namespace letterstat;

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0; // 0: no valid sequence starts here
};

// Reads a whole sequence by arithmetic and then rules out overlong forms, surrogates and values
// beyond U+10FFFF by their value.
CodePoint ReadCodePoint(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = lead < 0x80         ? 1
                         : lead >> 5 == 0x6  ? 2
                         : lead >> 4 == 0xE  ? 3
                         : lead >> 3 == 0x1E ? 4
                                             : 0;
    if (length == 0 || bytes.size() < length) {
        return {};
    }
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (next >> 6 != 0x2) {
            return {};
        }
        value = value << 6 | (next & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return {};
    }
    return {value, length};
}

void CompareDecoding(std::string_view bytes) {
    Text expected;
    std::size_t replaced = 0;
    std::optional<std::size_t> invalid;
    for (std::size_t at = 0; at < bytes.size();) {
        const CodePoint point = ReadCodePoint(bytes.substr(at));
        if (point.length == 0) {
            invalid = at;
            break;
        }
        if (at != 0 || point.value != 0xFEFF) {
            const auto byte = UnicodeToCp1252(point.value);
            expected.push_back(byte ? static_cast<char>(*byte) : '?');
            replaced += byte ? 0 : 1;
        }
        at += point.length;
    }
    const cli::DecodedText decoded = cli::DecodeUtf8(bytes);
    fuzz::Require(decoded.invalidOffset == invalid, "offset of the first invalid sequence");
    fuzz::Require(decoded.text == expected, "decoded text");
    fuzz::Require(decoded.replaced == replaced, "replaced characters");
    if (!invalid && replaced == 0 && !bytes.starts_with("\xEF\xBB\xBF")) {
        fuzz::Require(cli::Cp1252ToUtf8(decoded.text) == bytes, "UTF-8 round trip");
    }
}

void CompareRoundTrip(std::string_view text) {
    const std::string utf8 = cli::Cp1252ToUtf8(text);
    std::string piece(cli::Utf8Capacity(text.size()), '\0');
    piece.resize(cli::EncodeUtf8Piece(text, piece.data()));
    fuzz::Require(piece == utf8, "piece encoding");
    const cli::DecodedText back = cli::DecodeUtf8(utf8);
    fuzz::Require(!back.invalidOffset && back.replaced == 0, "encoded text is valid");
    fuzz::Require(back.text == text, "Windows-1252 round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool asUtf8 = in.ConsumeBool();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    if (asUtf8) {
        CompareDecoding(bytes);
    } else {
        CompareRoundTrip(bytes);
    }
    return 0;
}
