/*
 * Checks the kasiski command, which looks for repeated letter sequences and counts which periods
 * divide the distances between them. The JSON form is compared field by field with a separate
 * examination from the test support code, fed with the letters that the clean command gives for
 * the same file. The text and CSV forms are compared with literal output for an input small enough
 * to work out by hand. The last test covers the refusals: status 2 for a wrong call, 1 for empty
 * input, each with its German message.
 */
#include "engine/text/TextCleaning.h"
#include "tests/cli/CliProcess.h"
#include "tests/literal/LiteralKasiski.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using cli_test::RunCli;
using cli_test::TemporaryFile;
using Json = nlohmann::json;

namespace letterstat {
namespace {

// The real quotations and random bytes in Windows-1252 with umlauts, digits and blanks among the
// letters: the JSON is the literal examination of the cleaned letters, all of them one text.
TEST(CliKasiskiTest, JsonIsTheExaminationOfTheCleanedLetters) {
    // The fixed seed gives the random file the same content in each run.
    testing::RandomTexts random(33);
    struct KasiskiRun {
        std::string file;
        std::vector<std::string> options;
        int length;
        std::size_t top;
        int maxPeriod;
    };
    // The numbers after the options are what the tool must have used. The first case passes no
    // options and so pins the defaults: length 3, top 20, longest period 20.
    const std::vector<KasiskiRun> cases = {
        {LETTERSTAT_TEST_DATA "/zitate.txt", {}, 3, 20, 20},
        {LETTERSTAT_TEST_DATA "/zitate.txt",
         {"-n", "5", "--top", "0", "--max-period", "40"},
         5,
         0,
         40},
        {TemporaryFile("zufall.txt", random.Make(6000, testing::MostlyLetters)),
         {"--encoding", "cp1252", "-n", "4", "--top", "3"},
         4,
         3,
         20},
    };
    for (const KasiskiRun& c : cases) {
        std::vector<std::string> arguments = {"kasiski", "--json"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(c.file);
        const auto run = RunCli(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> clean = {"clean", c.file};
        if (!c.options.empty() && c.options.front() == "--encoding") {
            // The option goes in behind the command word. Without it clean would read the file in
            // another encoding than kasiski did, and the two sets of letters could differ.
            clean.insert(clean.begin() + 1, {"--encoding", "cp1252"});
        }
        const auto cleaned = RunCli(clean).out;
        // The newline at the end of clean's output is not part of the text and is cut off before
        // the examination.
        const KasiskiResult m = literal::ExamineKasiski(cleaned.substr(0, cleaned.size() - 1),
                                                        c.length, c.top, c.maxPeriod);
        const Json json = Json::parse(run.out);
        EXPECT_EQ(json["length"], c.length);
        EXPECT_EQ(json["letters"], m.Letters);
        EXPECT_EQ(json["distances"], m.Distances);
        // The sizes are asserted before the loop, because the loop indexes both lists by the same
        // k.
        ASSERT_EQ(json["repeats"].size(), m.Repeats.size());
        for (std::size_t k = 0; k < m.Repeats.size(); ++k) {
            EXPECT_EQ(json["repeats"][k]["ngram"], m.Repeats[k].Ngram);
            EXPECT_EQ(json["repeats"][k]["positions"], Json(m.Repeats[k].Positions));
            EXPECT_EQ(json["repeats"][k]["distances"], Json(m.Repeats[k].Distances));
        }
        ASSERT_EQ(json["factors"].size(), m.Factors.size());
        for (std::size_t k = 0; k < m.Factors.size(); ++k) {
            EXPECT_EQ(json["factors"][k]["period"], m.Factors[k].Period);
            EXPECT_EQ(json["factors"][k]["distances"], m.Factors[k].Distances);
        }
    }
}

TEST(CliKasiskiTest, TextAndCsvForms) {
    // Cleaned, this is ABCXYZABCQQABCXYZ, 17 letters. ABC stands at 0, 6 and 11; BCX, CXY and XYZ
    // each stand twice, 11 apart.
    const std::string text = "abc xyz ABC qq abc xyz";
    const auto readable = RunCli({"kasiski", "--top", "2", "--max-period", "3"}, text);
    ASSERT_EQ(readable.exitCode, 0) << readable.err;
    // --top shortens only the list shown. The table of periods still counts all 5 distances (6, 5,
    // 11, 11, 11), of which only the 6 is divisible by 2 or 3.
    EXPECT_EQ(readable.out,
              "Kasiski-Test: Folgen von 3 Buchstaben, die mehrmals vorkommen, in 17 Buchstaben\n"
              "4 Folgen, gezeigt die ersten 2:\n"
              "Folge  Anzahl  Positionen  Abstände\n"
              "ABC         3  0, 6, 11    6, 5\n"
              "BCX         2  1, 12       11\n"
              "\n"
              "Abstände, die die Periode p teilt (über alle 5 Abstände):\n"
              "   2  1\n"
              "   3  1\n");
    // CSV holds the table of periods alone, with lines ended by CR and LF.
    EXPECT_EQ(RunCli({"kasiski", "--csv", "--max-period", "3"}, text).out,
              "period,distances\r\n2,1\r\n3,1\r\n");
    // The longest repeat in the text is ABCXYZ with 6 letters, so nothing of length 8 can occur
    // twice.
    EXPECT_NE(RunCli({"kasiski", "-n", "8"}, text).out.find("Keine Folge kommt mehrmals vor."),
              std::string::npos);
}

TEST(CliKasiskiTest, RefusesBadOptionsAndAnEmptyInput) {
    struct KasiskiRefusal {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The values lie just outside the ranges named in the messages. An option given before the
    // command word is checked like one given after it.
    const std::vector<KasiskiRefusal> cases = {
        {{"kasiski", "-n", "2"}, "Die Länge der Wiederholungen (-n) muss eine Zahl von 3 bis 8"},
        {{"-n", "2", "kasiski"}, "Die Länge der Wiederholungen (-n) muss eine Zahl von 3 bis 8"},
        {{"kasiski", "-n", "9"}, "Die Länge der Wiederholungen (-n) muss eine Zahl von 3 bis 8"},
        {{"kasiski", "--top", "x"}, "--top braucht eine ganze Zahl von 0 an"},
        {{"kasiski", "--max-period", "1"}, "muss eine ganze Zahl von 2 bis 100 sein: 1"},
        {{"kasiski", "--max-period", "101"}, "muss eine ganze Zahl von 2 bis 100 sein: 101"},
        {{"kasiski", "--json", "--csv"}, "schließen einander aus"},
        {{"kasiski", "--period", "3"}, "gilt nicht für den Befehl kasiski"},
        {{"stats", "--max-period", "3"}, "gilt nicht für den Befehl stats"},
        {{"kasiski", "a", "b"}, "Zu viele Argumente"},
    };
    for (const KasiskiRefusal& c : cases) {
        // The input is not empty, so a refusal can only come from the arguments.
        const auto run = RunCli(c.arguments, "Text");
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const auto empty = RunCli({"kasiski"}, "");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.err.find("Die Eingabeseite darf nicht leer sein!"), std::string::npos);
}

} // namespace
} // namespace letterstat
