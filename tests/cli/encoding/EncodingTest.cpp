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
// the plain one.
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

} // namespace
} // namespace letterstat::cli
