/*
 * Checks how input bytes become characters and how results become bytes again, in UTF-8 and in
 * Windows-1252. Tables of byte sequences are passed to RunCli, mostly with the blocks command,
 * whose output stays close to its input. Characters that Windows-1252 lacks turn into question
 * marks, whereas malformed UTF-8 is refused with its byte offset. JSON output is UTF-8 whichever
 * encoding is chosen.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using cli_test::RunCli;

namespace {

struct Conversion {
    const char* name;
    std::string input;
    std::string encoding;
    std::string expectedOutput;
};

// blocks leaves texts of up to five characters as they are, so its output shows the decoding and
// the encoding back.
TEST(CliEncodingTest, InputIsDecodedAndOutputEncodedInTheChosenEncoding) {
    // A foreign character becomes a single ? whether it takes three or four bytes. U+0080 is one
    // of them, since byte 80 is the euro sign in Windows-1252, while U+0081 passes. The row with a
    // zero byte states its lengths, 5 and 6, as the literal would otherwise end there. Literals
    // are split where a following letter would be read as part of the hexadecimal escape.
    const std::vector<Conversion> cases = {
        {"umlauts in utf-8", "\xC3\x84pfel", "utf-8", "\xC3\x84pfel\n"},
        {"umlauts in cp1252", "\xC4pfel", "cp1252", "\xC4pfel\n"},
        {"euro sign and the undefined 0x81", "\xE2\x82\xAC\xC2\x81", "utf-8",
         "\xE2\x82\xAC\xC2\x81\n"},
        {"every byte stays in cp1252", std::string("\x80\x81\x00\xFF\x9D", 5), "cp1252",
         std::string("\x80\x81\x00\xFF\x9D\n", 6)},
        {"outside Windows-1252 reads as one ?",
         "a\xE2\x98\x83"
         "b\xF0\x9D\x84\x9E"
         "c",
         "utf-8", "a?b?c\n"},
        {"U+0080 has no Windows-1252 byte", "\xC2\x80", "utf-8", "?\n"},
        {"a byte-order mark at the very start is dropped",
         "\xEF\xBB\xBF"
         "AB",
         "utf-8", "AB\n"},
        {"only the first of two marks is dropped",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "AB",
         "utf-8", "?AB\n"},
        {"a mark after the start is a character outside Windows-1252",
         "A\xEF\xBB\xBF"
         "B",
         "utf-8", "A?B\n"},
        {"cp1252 keeps the bytes of a mark",
         "\xEF\xBB\xBF"
         "AB",
         "cp1252",
         "\xEF\xBB\xBF"
         "AB\n"},
    };
    for (const auto& testCase : cases) {
        // The option governs both directions, so accepted characters must come back as the bytes
        // they came in as.
        const auto run = RunCli({"blocks", "--encoding", testCase.encoding}, testCase.input);
        EXPECT_EQ(run.exitCode, 0) << testCase.name << run.err;
        EXPECT_EQ(run.out, testCase.expectedOutput) << testCase.name;
    }
}

TEST(CliEncodingTest, CleanTurnsUtf8UmlautsIntoLetterPairs) {
    const auto run = RunCli({"clean"}, "S\xC3\xBC\xC3\x9F & 12 \xC3\x84pfel!");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "SUESSEINSZWEIAEPFEL\n");
    // The same text in the other encoding must clean to the same letters: ü gives UE, ß gives SS
    // and Ä gives AE.
    EXPECT_EQ(RunCli({"clean", "--encoding", "cp1252"}, "S\xFC\xDF & 12 \xC4pfel!").out, run.out);
}

TEST(CliEncodingTest, EachCharacterCountsOnceInTheTotal) {
    // Two letters, one umlaut and one character outside Windows-1252: four characters.
    const auto run = RunCli({"freq", "--json"}, "E\xC3\xA4"
                                                "E\xE2\x98\x83");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["charTotal"], 4);
    // Two E among four characters are 50 %. Counted in bytes the text would have a length of 7 and
    // the share would be about 29 %.
    EXPECT_EQ(json["shares"]["E"], "mit 50,00 %");
}

struct InvalidInput {
    const char* name;
    std::string bytes;
    // Counted in bytes from 0, and pointing to the first byte of the malformed sequence.
    int offset;
};

TEST(CliEncodingTest, InvalidUtf8IsRefusedAtItsByteOffset) {
    // A sequence cut short is reported where it begins: in the bytes a, b, E2, 82, A that is 2,
    // not the position of the A that breaks it. The last row shows that bytes are counted and not
    // characters: ä takes two and the euro sign three, so the fault is at 5.
    const std::vector<InvalidInput> cases = {
        {"a Windows-1252 umlaut",
         "Gr\xFC\xDF"
         "e",
         2},
        {"a lone continuation byte", "\x80", 0},
        {"a sequence cut off at the end", "ab\xC3", 2},
        {"a sequence cut off by an ASCII byte",
         "ab\xE2\x82"
         "A",
         2},
        {"an overlong slash", "x\xC0\xAF", 1},
        {"an overlong three-byte form", "x\xE0\x80\xAF", 1},
        {"a surrogate", "xy\xED\xA0\x80", 2},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"a lead byte that never occurs", "ok \xF8\x88\x80\x80\x80", 3},
        {"after valid multibyte characters", "\xC3\xA4\xE2\x82\xAC\xFF", 5},
    };
    for (const auto& testCase : cases) {
        // Four commands get the same bytes, so the refusal cannot depend on what a command does
        // with the text.
        for (const char* command : {"clean", "freq", "blocks", "bigrams"}) {
            const auto run = RunCli({command}, testCase.bytes);
            EXPECT_EQ(run.exitCode, 1) << testCase.name;
            EXPECT_EQ(run.out, "") << testCase.name;
            // The blank after the number keeps an offset of 2 from matching one of 20 or more.
            EXPECT_NE(run.err.find("Byte-Offset " + std::to_string(testCase.offset) + " "),
                      std::string::npos)
                << testCase.name << ": " << run.err;
            EXPECT_NE(run.err.find("--encoding cp1252"), std::string::npos) << run.err;
        }
        // The same bytes are accepted as Windows-1252, which is what the hint in the message
        // offers.
        EXPECT_EQ(RunCli({"blocks", "--encoding", "cp1252"}, testCase.bytes).exitCode, 0)
            << testCase.name;
    }
}

TEST(CliEncodingTest, LineBreaksAreTakenAsTheyAre) {
    const auto run = RunCli({"blocks"}, "AB\r\nCD\nEF");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Carriage return and line feed count as one character each: A, B, \r, \n and C fill the first
    // block, so the blank falls between C and D.
    EXPECT_EQ(run.out, "AB\r\nC D\nEF\n");
}

TEST(CliEncodingTest, JsonIsUtf8WithTheUnicodeCharactersOfTheBytes) {
    // The euro sign, the undefined 0x81, an umlaut, a control byte, a quote and a backslash.
    const std::string cp1252("\x80\x81\xE4\x01\"\\", 6);
    const std::string utf8 = "\xE2\x82\xAC\xC2\x81\xC3\xA4\x01\"\\";
    for (const auto& [encoding, input] : {std::pair{"cp1252", cp1252}, std::pair{"utf-8", utf8}}) {
        const auto run = RunCli({"blocks", "--json", "--encoding", encoding}, input);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Looked for in the raw output, because parsing turns the escape back into the control
        // byte.
        EXPECT_NE(run.out.find("\\u0001"), std::string::npos) << run.out;
        const auto json = nlohmann::json::parse(run.out);
        EXPECT_EQ(json["text"], "\xE2\x82\xAC\xC2\x81\xC3\xA4\x01\" \\") << encoding;
        // Six characters and the blank after the fifth, the quote, make 7 in both encodings.
        EXPECT_EQ(json["length"], 7);
    }
}

} // namespace
