#include "cli/encoding/Encoding.h"

#include "engine/text/Windows1252.h"

#include <gtest/gtest.h>

#include <random>

namespace letterstat::cli {
namespace {

// The UTF-8 form the plain way, one character after the other.
std::string Utf8OneByOne(std::string_view text) {
    std::string out;
    for (const char c : text) {
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Encoded(std::string_view text, Kernel kernel) {
    std::string out(Utf8Capacity(text.size()), '\0');
    out.resize(EncodeUtf8Piece(text, out.data(), kernel));
    return out;
}

// Every byte value at every place of the 64-byte steps, once in a long ASCII run and once one
// step later, and random texts of every length up to beyond three steps, in the fastest way and in
// the plain one: about 3.2 MB in all each way.
TEST(EncodingTest, EncodesLikeTheCharactersOneByOne) {
    for (const Kernel kernel : {Kernel::Fastest, Kernel::Plain}) {
        std::string run;
        for (std::size_t i = 0; i < 150; ++i) {
            run += static_cast<char>(i % 95 + 0x20);
        }
        for (int byte = 0; byte < 256; ++byte) {
            for (std::size_t at = 0; at <= 80; ++at) {
                std::string text = run;
                text.insert(at + 64, 1, static_cast<char>(byte));
                text.insert(at, 1, static_cast<char>(byte));
                ASSERT_EQ(Encoded(text, kernel), Utf8OneByOne(text)) << byte << " at " << at;
            }
        }
        // All bytes, and all but 0x80 to 0x9F, whose characters take three bytes.
        std::mt19937 random(0xE7C0);
        for (const int gap : {0, 0x20}) {
            for (std::size_t length = 0; length <= 200; ++length) {
                std::string text(length, '\0');
                for (char& c : text) {
                    const int byte = std::uniform_int_distribution<int>(0, 255 - gap)(random);
                    c = static_cast<char>(byte < 0x80 ? byte : byte + gap);
                }
                ASSERT_EQ(Encoded(text, kernel), Utf8OneByOne(text))
                    << ::testing::PrintToString(text);
            }
        }
    }
}

// The bytes from first to last, both included.
std::string BytesFrom(int first, int last) {
    std::string bytes;
    for (int byte = first; byte <= last; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Long texts of each alphabet in pieces of random lengths up to a few 64-byte steps, each piece
// starting anywhere: ASCII with rare two- and three-byte forms, only the two-byte forms of 0xA0 to
// 0xFF, only the three-byte forms of 0x80 to 0x9F, and every byte: about 1.2 MB in all, in the
// fastest way and in the plain one.
TEST(EncodingTest, LongTextsInPiecesEncodeLikeTheCharactersOneByOne) {
    const std::string ascii = BytesFrom(0x20, 0x7E);
    const std::string alphabets[] = {ascii + ascii + ascii + "\xC4\xFC\x80", BytesFrom(0xA0, 0xFF),
                                     BytesFrom(0x80, 0x9F), BytesFrom(0x00, 0xFF)};
    std::mt19937 random(0xE7C1);
    const auto below = [&random](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    for (const std::string& alphabet : alphabets) {
        std::string text(300'000, '\0');
        for (char& c : text) {
            c = alphabet[below(alphabet.size())];
        }
        const std::string expected = Utf8OneByOne(text);
        for (const Kernel kernel : {Kernel::Fastest, Kernel::Plain}) {
            std::string out;
            for (std::size_t done = 0; done < text.size();) {
                const std::size_t length = below(below(3) == 0 ? 70 : 400);
                out += Encoded(std::string_view(text).substr(done, length), kernel);
                done += length;
            }
            ASSERT_EQ(out, expected) << alphabet.size() << " bytes in the alphabet";
        }
    }
}

} // namespace
} // namespace letterstat::cli
