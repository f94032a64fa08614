/*
 * Checks that Windows-1252 bytes convert to Unicode and back without loss, and that characters the
 * code page lacks are refused.
 */
#include "engine/text/Windows1252.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace letterstat {
namespace {

TEST(Windows1252Test, MapsBytesToTheirCharacters) {
    // The five bytes the code page leaves undefined, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, map to the
    // control character of the same number, which is what lets every byte round-trip.
    const std::pair<unsigned char, char32_t> cases[] = {
        {0x00, 0x0000}, {0x41, U'A'},   {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081},
        {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x96, 0x2013},
        {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xC4, U'Ä'},   {0xDF, U'ß'},
        {0xFC, U'ü'},   {0xFF, 0x00FF},
    };
    for (const auto& [byte, character] : cases) {
        EXPECT_EQ(Cp1252ToUnicode(byte), character) << int(byte);
    }
}

TEST(Windows1252Test, EveryByteRoundTrips) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto back = UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(byte)));
        ASSERT_TRUE(back.has_value()) << byte;
        EXPECT_EQ(*back, byte);
    }
}

TEST(Windows1252Test, RefusesCharactersOutsideTheCodePage) {
    // 0x0080 has no byte because byte 0x80 stands for the euro sign, 0x20AC. 0x110000 lies just
    // past the last Unicode code point.
    for (const char32_t character :
         {char32_t{0x0080}, char32_t{0x0085}, char32_t{0x009F}, char32_t{0x0100}, char32_t{0x20AD},
          char32_t{0xFFFD}, char32_t{0x1F600}, char32_t{0x110000}}) {
        EXPECT_FALSE(UnicodeToCp1252(character).has_value())
            << std::hex << static_cast<std::uint32_t>(character);
    }
}

} // namespace
} // namespace letterstat
