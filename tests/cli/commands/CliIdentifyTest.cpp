/*
 * Runs the identify command of the command-line tool on German letters, plain and enciphered, and
 * checks the kind, period and figures it reports. The plaintext comes from the tool's own clean
 * command, is enciphered inside the test and goes back in through standard input or temporary
 * files. The last test also pins the exit statuses: 1 for empty input, 2 for options that identify
 * does not take.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using cli_test::RunCli;
using cli_test::TemporaryFile;
using Json = nlohmann::json;

namespace {

// The cleaned letters of the real German quotations.
std::string GermanLetters() {
    const auto run = RunCli({"clean", LETTERSTAT_TEST_DATA "/zitate.txt"});
    // The output of clean ends in a newline, which is cut off so that only letters reach the
    // cipher arithmetic.
    return run.out.substr(0, run.out.size() - 1);
}

std::string Vigenere(const std::string& letters, const std::string& key) {
    std::string out = letters;
    for (std::size_t k = 0; k < out.size(); ++k) {
        // Adds the two letter numbers modulo 26: Y (24) under D (3) gives 27, so B (1). The
        // letters must be A to Z and the key must not be empty, since its size is a divisor.
        out[k] = static_cast<char>('A' + (out[k] - 'A' + key[k % key.size()] - 'A') % 26);
    }
    return out;
}

TEST(CliIdentifyTest, JsonNamesTheKindThePeriodAndTheFigures) {
    const std::string german = GermanLetters().substr(0, 600);
    struct IdentifyCase {
        std::string text;
        std::string kind;
        Json period;
    };
    // A key of one letter shifts the whole text alike, so D counts as monoalphabetic and has no
    // period; KRYPTOS repeats after 7 letters.
    const std::vector<IdentifyCase> cases = {
        {german, "plaintext", nullptr},
        {Vigenere(german, "D"), "monoalphabetic", nullptr},
        {Vigenere(german, "KRYPTOS"), "periodic", 7},
    };
    for (const IdentifyCase& c : cases) {
        const auto run = RunCli({"identify", "--json"}, c.text);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Json json = Json::parse(run.out);
        EXPECT_EQ(json["kind"], c.kind);
        EXPECT_EQ(json["period"], c.period);
        const Json& figures = json["figures"];
        EXPECT_EQ(figures["letters"], 600);
        // The period among the figures is a number in each case, even where the period beside the
        // kind is null.
        for (const char* figure : {"ioc", "chiSquarePerLetter", "quadgramPerLetter", "period",
                                   "periodIoc", "periodRise"}) {
            EXPECT_TRUE(figures[figure].is_number()) << figure;
        }
    }
}

// Two files each enciphered from the key's start: the period is found in each.
TEST(CliIdentifyTest, ReadsEveryFileAsATextOfItsOwn) {
    const std::string german = GermanLetters();
    // 301 leaves 1 when divided by 5, so a key running on across both files would be one letter
    // out of step in the second.
    const std::string first = TemporaryFile("eins.txt", Vigenere(german.substr(0, 301), "LOEWE"));
    const std::string second =
        TemporaryFile("zwei.txt", Vigenere(german.substr(400, 299), "LOEWE"));
    const Json json = Json::parse(RunCli({"identify", "--json", first, second}).out);
    EXPECT_EQ(json["kind"], "periodic");
    EXPECT_EQ(json["period"], 5);
    EXPECT_EQ(json["figures"]["letters"], 600);
}

TEST(CliIdentifyTest, TextFormGivesTheKindAndASentenceForEachFigure) {
    const auto run = RunCli({"identify"}, GermanLetters().substr(0, 400));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Art: Klartext.", 0), 0U) << run.out;
    for (const char* line : {"Quadgramme je Quadgramm", "Anstieg in den Spalten", "Koinzidenzindex",
                             "Chi-Quadrat je Buchstabe", "(Klartext ab -5,4)"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
    const auto empty = RunCli({"identify"}, "");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(RunCli({"identify", "--csv"}, "Text").exitCode, 2);
    EXPECT_EQ(RunCli({"identify", "--reference", "de"}, "Text").exitCode, 2);
}

} // namespace
