#include "Encoding.h"

#include "Windows1252.h"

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

// Every byte value at every place of the 64-byte steps, once in a long ASCII run and once one
// step later, and random texts of every length up to beyond three steps.
TEST(EncodingTest, EncodesLikeTheCharactersOneByOne) {
    std::string run;
    for (std::size_t i = 0; i < 150; ++i) {
        run += static_cast<char>(i % 95 + 0x20);
    }
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t at = 0; at <= 80; ++at) {
            std::string text = run;
            text.insert(at + 64, 1, static_cast<char>(byte));
            text.insert(at, 1, static_cast<char>(byte));
            ASSERT_EQ(Cp1252ToUtf8(text), Utf8OneByOne(text)) << byte << " at " << at;
        }
    }
    std::mt19937 random(0xE7C0);
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string text(length, '\0');
        for (char& c : text) {
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        ASSERT_EQ(Cp1252ToUtf8(text), Utf8OneByOne(text)) << ::testing::PrintToString(text);
    }
}

} // namespace
} // namespace letterstat::cli
