#include "cli/encoding/Utf8Decoder.h"
#include "cli/encoding/Encoding.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace letterstat::cli {
namespace {

struct Decoded {
    std::string text;
    std::optional<std::size_t> invalidOffset;
    std::size_t replaced = 0;
    bool operator==(const Decoded&) const = default;
};

Decoded DecodeInPieces(const std::vector<std::string_view>& pieces,
                       Kernel kernel = Kernel::Fastest) {
    Utf8Decoder decoder(kernel);
    Decoded decoded;
    for (const std::string_view piece : pieces) {
        std::string room(Utf8Decoder::Capacity(piece.size()), '\0');
        decoded.text.append(room.data(), decoder.Decode(piece, room.data()));
    }
    decoder.Finish();
    decoded.invalidOffset = decoder.InvalidOffset();
    decoded.replaced = decoder.Replaced();
    return decoded;
}

// Texts whose sequences of two, three and four bytes, CR LF and invalid bytes stand at every
// place of a cut.
const std::vector<std::string> Inputs = {
    "Gr\xC3\xBC\xC3\x9F"
    "e\r\n\xE2\x82\xAC 5\r\n",
    "a\xF0\x9D\x84\x9E"
    "b\xE2\x98\x83\xC2\x81",
    "ab\xE2\x82"
    "A",
    "x\xE0\x80\xAF",
    "\xC3\xA4\xE2\x82\xAC\xFF",
    "ok \xF8\x88\x80",
    "end \xF0\x9F\x98",
    "xy\xED\xA0\x80",
    "\xF4\x90\x80\x80",
    "\xEF\xBB\xBF"
    "AB",
};

TEST(Utf8DecoderTest, PiecesDecodeLikeTheWholeInputAtEveryCut) {
    for (const std::string& input : Inputs) {
        const Decoded whole = DecodeInPieces({input});
        for (std::size_t first = 0; first <= input.size(); ++first) {
            for (std::size_t second = first; second <= input.size(); ++second) {
                const std::string_view view(input);
                EXPECT_EQ(DecodeInPieces({view.substr(0, first), view.substr(first, second - first),
                                          view.substr(second)}),
                          whole)
                    << ::testing::PrintToString(input) << " cut at " << first << ", " << second;
            }
        }
    }
}

TEST(Utf8DecoderTest, RandomBytesInRandomPiecesDecodeLikeTheWholeInput) {
    std::mt19937 random(0xDEC0);
    for (int round = 0; round < 300; ++round) {
        std::string input(std::uniform_int_distribution<std::size_t>(0, 60)(random), '\0');
        for (char& c : input) {
            // Mostly well-formed: ASCII, and lead and continuation bytes in plausible mixes.
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            c = static_cast<char>(kind < 4 ? std::uniform_int_distribution<int>(0, 0x7F)(random)
                                  : kind < 8
                                      ? std::uniform_int_distribution<int>(0x80, 0xBF)(random)
                                      : std::uniform_int_distribution<int>(0xC0, 0xFF)(random));
        }
        std::vector<std::string_view> pieces;
        for (std::size_t done = 0; done < input.size();) {
            const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 4)(random);
            pieces.push_back(std::string_view(input).substr(done, length));
            done += length;
        }
        EXPECT_EQ(DecodeInPieces(pieces), DecodeInPieces({input}))
            << ::testing::PrintToString(input);
    }
}

// Texts longer than the 64-byte steps, of ASCII with umlauts among it, with a sequence (valid, cut
// off or invalid) at every place of a step and again one step later, also between the two bytes of
// an umlaut: the whole input decodes and checks like its bytes handed over one at a time, in the
// fastest way and in the plain one: about 0.9 MB each way.
TEST(Utf8DecoderTest, LongTextsDecodeLikeTheirBytesOneByOne) {
    const std::vector<std::string> sequences = {"\xC3\xBC",
                                                "\xC2\xA0",
                                                "\xC3\x80\xC3\xBF",
                                                "\xE2\x82\xAC",
                                                "\xF0\x9F\x98\x80",
                                                "\xC2\x81",
                                                "\xC2\x80",
                                                "\xC3",
                                                "\xBC",
                                                "\xFF",
                                                "\xE2\x82",
                                                "\xEF\xBB\xBF"};
    std::string text;
    for (std::size_t i = 0; i < 220; ++i) {
        text +=
            i % 7 == 3 ? std::string("\xC3\xBC") : std::string(1, static_cast<char>(i % 95 + 0x20));
    }
    for (const std::string& sequence : sequences) {
        for (std::size_t at = 0; at <= 140; ++at) {
            std::string input = text;
            input.insert(at + 64, sequence);
            input.insert(at, sequence);
            std::vector<std::string_view> bytes;
            for (std::size_t i = 0; i < input.size(); ++i) {
                bytes.push_back(std::string_view(input).substr(i, 1));
            }
            const Decoded oneByOne = DecodeInPieces(bytes, Kernel::Plain);
            for (const Kernel kernel : {Kernel::Fastest, Kernel::Plain}) {
                EXPECT_EQ(DecodeInPieces({input}, kernel), oneByOne)
                    << ::testing::PrintToString(input);
                Utf8Decoder checker(kernel);
                checker.Check(input);
                checker.Finish();
                EXPECT_EQ(checker.InvalidOffset(), oneByOne.invalidOffset);
            }
        }
    }
}

// A character's UTF-8 form and the Windows-1252 byte that it decodes to, "?" where it has none.
struct CharacterForm {
    std::string utf8;
    char decoded;
    bool replaced = false;
};

// A random text of the forms, with what it decodes to by construction; past three quarters, one
// text in two has an invalid sequence, where decoding stops.
struct RandomUtf8 {
    std::string bytes;
    Decoded decoded;
};

RandomUtf8 MakeRandomUtf8(const std::vector<CharacterForm>& forms, std::size_t length,
                          bool withInvalid, std::mt19937& random) {
    const auto below = [&random](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    const std::string_view invalid[] = {"\xFF", "\x80", "\xC3("};
    const std::size_t invalidAt = withInvalid ? length * 3 / 4 + below(length / 4) : length;
    RandomUtf8 made;
    while (made.bytes.size() < length) {
        if (made.bytes.size() >= invalidAt) {
            made.decoded.invalidOffset = made.bytes.size();
            made.bytes += invalid[below(std::size(invalid))];
            made.bytes += forms[below(forms.size())].utf8;
            break;
        }
        const CharacterForm& form = forms[below(forms.size())];
        made.bytes += form.utf8;
        made.decoded.text += form.decoded;
        made.decoded.replaced += form.replaced ? 1 : 0;
    }
    return made;
}

// Long texts of ASCII mixed with the two-byte forms of U+00A0 to U+00FF, of the two-byte forms
// alone, of ASCII with rare three-byte forms, and of all forms up to four bytes, some with an
// invalid sequence late on, in pieces of random lengths up to a few 64-byte blocks, many of them
// cut inside a sequence: about 1.1 MB in all, decoded and checked in the fastest way and in the
// plain one.
TEST(Utf8DecoderTest, LongRandomTextsInPiecesDecodeToTheCharactersTheyWereMadeOf) {
    std::vector<CharacterForm> ascii;
    for (int c = 0; c < 0x80; ++c) {
        ascii.push_back({std::string(1, static_cast<char>(c)), static_cast<char>(c)});
    }
    std::vector<CharacterForm> latin;
    for (int c = 0xA0; c <= 0xFF; ++c) {
        latin.push_back({{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))},
                         static_cast<char>(c)});
    }
    const std::vector<CharacterForm> threeBytes = {
        {"\xE2\x82\xAC", '\x80'}, {"\xE2\x80\x9E", '\x84'}, {"\xE2\x98\x83", '?', true}};
    const std::vector<CharacterForm> others = {
        {"\xF0\x9F\x98\x80", '?', true}, {"\xC5\x92", '\x8C'}, {"\xC4\x81", '?', true}};
    const auto joined = [](std::initializer_list<const std::vector<CharacterForm>*> parts) {
        std::vector<CharacterForm> forms;
        for (const auto* part : parts) {
            forms.insert(forms.end(), part->begin(), part->end());
        }
        return forms;
    };
    const std::vector<CharacterForm> alphabets[] = {
        joined({&ascii, &latin}),
        latin,
        joined({&ascii, &ascii, &threeBytes}),
        joined({&ascii, &latin, &threeBytes, &others}),
    };
    std::mt19937 random(0xDEC1);
    const auto below = [&random](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    for (const std::vector<CharacterForm>& forms : alphabets) {
        for (const bool withInvalid : {false, true}) {
            const RandomUtf8 made = MakeRandomUtf8(forms, 150'000, withInvalid, random);
            std::vector<std::string_view> pieces;
            for (std::size_t done = 0; done < made.bytes.size();) {
                const std::size_t length = below(below(3) == 0 ? 8 : 300);
                pieces.push_back(std::string_view(made.bytes).substr(done, length));
                done += length;
            }
            for (const Kernel kernel : {Kernel::Fastest, Kernel::Plain}) {
                ASSERT_EQ(DecodeInPieces(pieces, kernel), made.decoded)
                    << forms.size() << " forms, " << withInvalid;
                Utf8Decoder checker(kernel);
                for (const std::string_view piece : pieces) {
                    checker.Check(piece);
                }
                checker.Finish();
                ASSERT_EQ(checker.InvalidOffset(), made.decoded.invalidOffset);
            }
        }
    }
}

TEST(Utf8DecoderTest, DecodesIntoWindows1252AndStopsAtTheFirstInvalidSequence) {
    const DecodedText valid = DecodeUtf8("\xC3\xA4\xE2\x82\xAC\xC2\x81\xE2\x98\x83x");
    EXPECT_EQ(valid.text, "\xE4\x80\x81?x");
    EXPECT_EQ(valid.replaced, 1u);
    EXPECT_FALSE(valid.invalidOffset);

    const DecodedText invalid = DecodeUtf8("ab\xC3\xA4\xFF\xC3\xA4");
    EXPECT_EQ(invalid.text, "ab\xE4");
    EXPECT_EQ(invalid.invalidOffset, 4u);
}

// Only a mark that opens the input is dropped; the offset of an invalid byte counts it.
TEST(Utf8DecoderTest, DropsAByteOrderMarkAtTheVeryStartOnly) {
    struct MarkCase {
        std::string input;
        Decoded decoded;
    };
    const std::vector<MarkCase> cases = {
        {"\xEF\xBB\xBF", {"", std::nullopt, 0}},
        {"\xEF\xBB\xBF"
         "AB",
         {"AB", std::nullopt, 0}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", {"?", std::nullopt, 1}},
        {"A\xEF\xBB\xBF", {"A?", std::nullopt, 1}},
        {"\xEF\xBB\xBF"
         "A\xFF",
         {"A", 4, 0}},
        {"\xEF\xBB", {"", 0, 0}},
    };
    for (const MarkCase& c : cases) {
        const std::string_view view(c.input);
        for (std::size_t cut = 0; cut <= view.size(); ++cut) {
            EXPECT_EQ(DecodeInPieces({view.substr(0, cut), view.substr(cut)}), c.decoded)
                << ::testing::PrintToString(c.input) << " cut at " << cut;
        }
    }
}

} // namespace
} // namespace letterstat::cli
