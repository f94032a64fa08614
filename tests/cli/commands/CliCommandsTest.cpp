/*
 * Checks what the commands clean, freq, blocks and bigrams print for small texts, as plain text
 * and as JSON. Inputs go through RunCli; Lines splits tabular output so that a row can be checked
 * by its position, and Repeated builds expected bars and rankings. JSON is parsed and compared by
 * value, so its formatting plays no part. The expected rows also fix the rules for ties, rounding,
 * column widths and unused places.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using cli_test::RunCli;
using Json = nlohmann::json;

namespace {

// Line breaks are removed, and one at the very end adds no empty line, so "a\n\nb\n" gives three
// lines. Whether the output ends in a line break cannot be seen from the result.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Repeats whole strings, which the fill constructor of std::string cannot do, since a bar
// character takes several bytes. Zero times gives an empty string.
std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The full block character, three bytes in UTF-8 and one column wide.
const std::string FullBlock = "\xE2\x96\x88";

TEST(CliCommandsTest, CleanPrintsTheCleanedTextAndALineBreak) {
    // A text without letters, such as "!!" or a single line break, is not empty: it succeeds and
    // gives an empty line.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a 7\xC3\xBC.", "ASIEBENUE"},
        {"..5", "FUENF"},
        {"Zeile 1\r\nZeile 2\n", "ZEILEEINSZEILEZWEI"},
        {"!!", ""},
        {"\n", ""},
    };
    for (const auto& [input, cleaned] : cases) {
        const auto run = RunCli({"clean"}, input);
        EXPECT_EQ(run.exitCode, 0) << input << run.err;
        EXPECT_EQ(run.out, cleaned + "\n") << input;

        const auto json = RunCli({"clean", "--json"}, input);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        // The whole object is compared, so an additional member would fail as well. The cleaned
        // text is ASCII, so its size in bytes is also its length.
        EXPECT_EQ(Json::parse(json.out), (Json{{"text", cleaned}, {"length", cleaned.size()}}));
    }
}

TEST(CliCommandsTest, CleanAndFreqRefuseAnEmptyText) {
    for (const char* command : {"clean", "freq"}) {
        // The message must be the same plain text with and without --json.
        for (const bool json : {false, true}) {
            std::vector<std::string> arguments{command};
            if (json) {
                arguments.push_back("--json");
            }
            const auto run = RunCli(arguments, "");
            EXPECT_EQ(run.exitCode, 1) << command;
            EXPECT_EQ(run.out, "") << command;
            EXPECT_EQ(run.err, "letterstat-cli: Die Eingabeseite darf nicht leer sein!\n");
        }
    }
    // An empty file counts as empty text just as empty standard input does.
    const std::string emptyFile = cli_test::TemporaryFile("empty.txt", "");
    EXPECT_EQ(RunCli({"freq", emptyFile}).exitCode, 1);
}

TEST(CliCommandsTest, BlocksGroupsTheTextAsGivenWithoutCleaningIt) {
    // Blocks are counted in characters of whatever kind: the blank in "ab cdefg" is the third of
    // the first five. The four umlauts and the 1 also make one block, though they take nine bytes.
    // Unlike clean and freq, this command accepts an empty text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"ABCDE", "ABCDE"},
        {"ABCDEF", "ABCDE F"},
        {"ABCDEFGHIJK", "ABCDE FGHIJ K"},
        {"ab cdefg", "ab cd efg"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
         "12",
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
         "1 2"},
    };
    for (const auto& [input, blocked] : cases) {
        const auto run = RunCli({"blocks"}, input);
        EXPECT_EQ(run.exitCode, 0) << input << run.err;
        EXPECT_EQ(run.out, blocked + "\n");
    }
    const auto json = RunCli({"blocks", "--json"}, "\xC3\xA4"
                                                   "BCDEFG");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // The length is that of the result: seven characters and the inserted blank make 8, with the
    // umlaut counted once.
    EXPECT_EQ(Json::parse(json.out), (Json{{"text", "\xC3\xA4"
                                                    "BCDE FG"},
                                           {"length", 8}}));
}

TEST(CliCommandsTest, FreqShowsCountsSharesBarsAndTheRanking) {
    const auto run = RunCli({"freq"}, "ERDBEERE");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 31u) << run.out;
    EXPECT_EQ(lines[0], "Zeichen aktuell im Text: 8");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Buchstabe  Anzahl  Anteil       Verteilung");
    EXPECT_EQ(lines[3], "A               0  mit 0,00 %");
    // The greatest count gets 40 columns and the others their proportion: B has 1 against 4 for E,
    // so 10. A count of zero has neither bar nor trailing blanks.
    EXPECT_EQ(lines[4], "B               1  mit 12,50 %  " + Repeated(FullBlock, 10));
    EXPECT_EQ(lines[7], "E               4  mit 50,00 %  " + Repeated(FullBlock, 40));
    EXPECT_EQ(lines[20], "R               2  mit 25,00 %  " + Repeated(FullBlock, 20));
    EXPECT_EQ(lines[28], "Z               0  mit 0,00 %");
    EXPECT_EQ(lines[29], "");
    // The ranking has 26 places. D occurs as often as B but is not named: from the third place on
    // B is repeated, here once and then 23 times.
    EXPECT_EQ(lines[30], "Rangfolge: E R B" + Repeated(" B", 23));
}

TEST(CliCommandsTest, FreqBarsAreDrawnToScaleInEighthsOrHashes) {
    // E 31 times, Q once: Q's bar is 40 / 31 columns long.
    const std::string text = "Q" + std::string(31, 'E');
    const auto utf8 = Lines(RunCli({"freq"}, text).out);
    ASSERT_EQ(utf8.size(), 31u);
    EXPECT_EQ(utf8[7], "E              31  mit 96,88 %  " + Repeated(FullBlock, 40));
    // 40 / 31 is 1.29 columns, or 10.3 eighths, of which 10 are drawn: one full block and a
    // quarter block. The share of 1 in 32 is 3.125 %, which rounds up to 3,13.
    EXPECT_EQ(utf8[19], "Q               1  mit 3,13 %   " + FullBlock + "\xE2\x96\x8E");

    // Windows-1252 has no block characters, so bars consist of # in whole columns, and 1.29
    // columns become one.
    const auto cp1252 = Lines(RunCli({"freq", "--encoding", "cp1252"}, text).out);
    ASSERT_EQ(cp1252.size(), 31u);
    EXPECT_EQ(cp1252[7], "E              31  mit 96,88 %  " + std::string(40, '#'));
    EXPECT_EQ(cp1252[19], "Q               1  mit 3,13 %   #");
}

TEST(CliCommandsTest, FreqCountsTheWholeTextAsTheBase) {
    const auto run = RunCli({"freq"}, "AB CD\n");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 31u) << run.out;
    // The blank and the line break count towards the total, so one letter is 1 / 6 = 16,67 %. The
    // bar is still full, because it is measured against the greatest count and not against the
    // total.
    EXPECT_EQ(lines[0], "Zeichen aktuell im Text: 6");
    EXPECT_EQ(lines[3], "A               1  mit 16,67 %  " + Repeated(FullBlock, 40));
    // Four letters share the greatest count, and the first of them fills all 26 places.
    EXPECT_EQ(lines[30], "Rangfolge:" + Repeated(" A", 26));
}

TEST(CliCommandsTest, FreqJsonHasTotalCountsSharesAndRanking) {
    const auto run = RunCli({"freq", "--json"}, "ERDBEERE");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out);
    ASSERT_EQ(json.size(), 4u);
    EXPECT_EQ(json["charTotal"], 8);
    ASSERT_EQ(json["counts"].size(), 26u);
    ASSERT_EQ(json["shares"].size(), 26u);
    // Letters left out here are expected to be present in the JSON with a count of 0.
    const std::map<std::string, int> nonZero = {{"B", 1}, {"D", 1}, {"E", 4}, {"R", 2}};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name(1, letter);
        const auto found = nonZero.find(name);
        const int count = found == nonZero.end() ? 0 : found->second;
        EXPECT_EQ(json["counts"][name], count) << name;
    }
    EXPECT_EQ(json["shares"]["A"], "mit 0,00 %");
    EXPECT_EQ(json["shares"]["B"], "mit 12,50 %");
    EXPECT_EQ(json["shares"]["E"], "mit 50,00 %");
    EXPECT_EQ(json["shares"]["R"], "mit 25,00 %");
    std::vector<std::string> ranking{"E", "R"};
    // The same ranking as in the text form: after E and R the remaining 24 places hold B.
    ranking.resize(26, "B");
    EXPECT_EQ(json["ranking"], Json(ranking));
}

TEST(CliCommandsTest, BigramsPrintTheTenPlacesOneALine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ENDE DER RENNEN",
         " 1. EN  3\n 2. DE  2\n 3. EN  2\n 4. E\xE2\x90\xA3  1\n 5. \xE2\x90\xA3"
         "D  1\n"
         " 6. DE  1\n 7. ER  1\n 8. R\xE2\x90\xA3  1\n 9. \xE2\x90\xA3R  1\n10. RE  1\n"},
        {"AB\r\nAB\r\nAB",
         " 1. AB      3\n 2. B\\r     2\n 3. \\r\\n    2\n 4. \\nA     2\n 5. AB      2\n"
         " 6. B\\r     1\n 7. \\r\\n    1\n 8. ??      0\n 9. ??      0\n10. (leer)  0\n"},
        {"AAA", " 1. ??      0\n 2. ??      0\n 3. (leer)  0\n 4. (leer)  0\n 5. (leer)  0\n"
                " 6. (leer)  0\n 7. (leer)  0\n 8. (leer)  0\n 9. (leer)  0\n10. (leer)  0\n"},
    };
    for (const auto& [input, expected] : cases) {
        const auto run = RunCli({"bigrams"}, input);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, expected) << input;
    }
}

TEST(CliCommandsTest, BigramsShowBlanksAndControlBytesReadably) {
    struct ReadableBigramCase {
        std::string doubledByte;
        const char* encoding;
        std::string shown;
    };
    // A blank appears as the open box sign in UTF-8 and as \x20 in Windows-1252, which lacks that
    // sign. A backslash is doubled so that it cannot be taken for the start of an escape. The zero
    // byte needs the string constructor, because a literal would end at it.
    const std::vector<ReadableBigramCase> cases = {
        {" ", "utf-8", "\xE2\x90\xA3\xE2\x90\xA3"},
        {" ", "cp1252", "\\x20\\x20"},
        {"\t", "utf-8", "\\t\\t"},
        {std::string(1, '\0'), "utf-8", "\\x00\\x00"},
        {"\x1B", "cp1252", "\\x1B\\x1B"},
        {"\x7F", "utf-8", "\\x7F\\x7F"},
        {"\x81", "cp1252", "\\x81\\x81"},
        {"\\", "utf-8", "\\\\\\\\"},
        {"\xE4", "cp1252", "\xE4\xE4"},
        {"\xC3\xA4", "utf-8", "\xC3\xA4\xC3\xA4"},
        {"?", "utf-8", "??"},
    };
    for (const auto& testCase : cases) {
        // Four copies of a character contain the same bigram at three overlapping positions, hence
        // the count of 3 checked below.
        const auto run =
            RunCli({"bigrams", "--encoding", testCase.encoding}, Repeated(testCase.doubledByte, 4));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 10u) << run.out;
        // The blank after the expected form makes sure that nothing else belongs to the entry.
        EXPECT_EQ(lines[0].rfind(" 1. " + testCase.shown + " ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "  3") << lines[0];
    }
}

TEST(CliCommandsTest, BigramsJsonHasTheLengthAndTenPlaces) {
    const auto run = RunCli({"bigrams", "--json"}, "EINE RENNE");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto place = [](const char* bigram, int count) {
        return Json{{"bigram", bigram}, {"count", count}};
    };
    // JSON keeps the characters as they are: a blank stays a blank, and the place that the text
    // form shows as (leer) is an empty string.
    const Json expected = {
        {"textLength", 10},
        {"places",
         {place("NE", 2), place("IN", 1), place("EI", 1), place("E ", 1), place(" R", 1),
          place("RE", 1), place("EN", 1), place("??", 0), place("??", 0), place("", 0)}}};
    EXPECT_EQ(Json::parse(run.out), expected);

    const auto lineBreaks = Json::parse(RunCli({"bigrams", "--json"}, "AB\r\nAB").out);
    // Control characters are likewise not turned into visible escapes; after parsing they are the
    // original bytes.
    EXPECT_EQ(lineBreaks["places"][1], place("B\r", 1));
    EXPECT_EQ(lineBreaks["places"][2], place("\r\n", 1));
}

} // namespace
