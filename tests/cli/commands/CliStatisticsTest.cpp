/*
 * Runs the letterstat command line as a separate call per case and checks its exit code, standard
 * output and error text for the statistics commands. Two tests work on random files: the input
 * goes both to the CLI and to the plain calculations in the namespace literal, and the JSON answer
 * must agree with them figure by figure. The other tests use small inputs with answers worked out
 * by hand, known ciphers over German letters, or calls that must be refused. Exit code 1 stands
 * for input or files that cannot be used, 2 for wrong options.
 */
#include "engine/statistics/ReferenceTable.h"
#include "engine/text/TextCleaning.h"
#include "tests/cli/CliProcess.h"
#include "tests/literal/LiteralStatistics.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>

using cli_test::RunCli;
using cli_test::TemporaryFile;
using Json = nlohmann::json;

namespace letterstat {
namespace {

// Binary mode keeps the bytes as they are, which matters for comparing encodings and line ends. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// Cleans in this process, without the CLI, to get the letters that the expected values are
// computed from. Each call starts with a new state, so nothing carries over from one file to the
// next. The input must be Windows-1252; the UTF-8 quotations have to go through the clean command
// instead.
Text Cleaned(const Text& cp1252) {
    AnalysisState state;
    return NormalizeText(state, cp1252);
}

// The cleaned letters of the real German quotations, in Windows-1252 after cleaning.
const Text& GermanLetters() {
    // Built on first use and then kept, so the clean command runs once however many tests ask for
    // the letters.
    static const Text letters = [] {
        const auto run = RunCli({"clean", LETTERSTAT_TEST_DATA "/zitate.txt"});
        // The last byte of the output is cut off because callers want letters only: Vigenere would
        // turn a line break into a wrong character, and the letter count would be one too high.
        return run.out.substr(0, run.out.size() - 1);
    }();
    return letters;
}

// Adds the key letter to each text letter modulo 26, repeating the key: Z with key letter C gives
// 25 + 2 = 27, so 1, which is B. Both arguments must consist of A to Z, and the key must not be
// empty, since its length is a divisor. A key of one letter makes this a Caesar shift.
Text Vigenere(const Text& letters, const Text& key) {
    Text out = letters;
    for (std::size_t k = 0; k < out.size(); ++k) {
        out[k] = static_cast<char>('A' + (out[k] - 'A' + key[k % key.size()] - 'A') % 26);
    }
    return out;
}

// Compares a JSON figure with an expected one that may be missing; a missing value must appear as
// null, not as 0 or NaN. The ASSERT ends only this helper, before get would throw on a non-number,
// and the calling test goes on.
void ExpectFigure(const Json& actual, std::optional<double> expected, const std::string& what) {
    if (!expected) {
        EXPECT_TRUE(actual.is_null()) << what << ": " << actual;
        return;
    }
    ASSERT_TRUE(actual.is_number()) << what << ": " << actual;
    // The tolerance is absolute up to 1 and relative above: for an expected 500 it is 5e-7.
    EXPECT_NEAR(actual.get<double>(), *expected, 1e-9 * std::max(1.0, std::fabs(*expected)))
        << what;
}

// Random bytes in Windows-1252 as several files: digits, umlauts, blanks and line breaks among
// the letters, so that the cleaning and the file ends both matter.
std::vector<Text> RandomFiles(testing::RandomTexts& random, std::size_t longest) {
    std::vector<Text> files;
    // The added 1 makes sure there is at least one file.
    for (Number count = 1 + random.Below(3); count > 0; --count) {
        files.push_back(random.Make(random.Below(longest), testing::MostlyLetters));
    }
    return files;
}

// Stores the texts as teil0.txt, teil1.txt and so on, and returns the paths in the same order. The
// names are the same in every call, so callers finish with one set before they write the next.
std::vector<std::string> Written(const std::vector<Text>& files) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < files.size(); ++i) {
        paths.push_back(TemporaryFile("teil" + std::to_string(i) + ".txt", files[i]));
    }
    return paths;
}

// Puts the file paths behind the command and its options. The head is taken by value, so the
// caller's list stays unchanged.
std::vector<std::string> Arguments(std::vector<std::string> head,
                                   const std::vector<std::string>& files) {
    head.insert(head.end(), files.begin(), files.end());
    return head;
}

TEST(CliStatisticsTest, NgramsOfSeveralFilesMatchTheSubstringsOfTheCleanedFiles) {
    testing::RandomTexts random(81);
    for (int round = 0; round < 3; ++round) {
        const std::vector<Text> files = RandomFiles(random, 3000);
        const std::vector<std::string> paths = Written(files);
        std::vector<Text> cleaned;
        for (const Text& file : files) {
            // The files stay separate entries instead of being joined, so the expected count still
            // knows where each file ends.
            cleaned.push_back(Cleaned(file));
        }
        for (const int n : {1, 2, 3, 5, 8}) {
            for (const bool blocks : {false, true}) {
                // With --top 0 the list is not cut, so every n-gram can be compared.
                std::vector<std::string> head = {"ngrams", "--json",         "--encoding",
                                                 "cp1252", "--top",          "0",
                                                 "-n",     std::to_string(n)};
                if (blocks) {
                    head.push_back("--blocks");
                }
                const auto run = RunCli(Arguments(head, paths));
                ASSERT_EQ(run.exitCode, 0) << run.err;
                const Json json = Json::parse(run.out);
                const auto expected = literal::CountNgrams(cleaned, n, blocks);
                Number total = 0;
                for (const NgramCount& entry : expected) {
                    total += entry.Count;
                }
                EXPECT_EQ(json["n"], n);
                EXPECT_EQ(json["overlapping"], !blocks);
                EXPECT_EQ(json["total"], total);
                EXPECT_EQ(json["distinct"], expected.size());
                // Must stop the test on a difference, because the loop below uses the expected
                // size to index the JSON array.
                ASSERT_EQ(json["ngrams"].size(), expected.size()) << n << blocks;
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    const Json& entry = json["ngrams"][i];
                    // Comparing by position checks the ranking too, including the order of n-grams
                    // with equal counts.
                    ASSERT_EQ(entry["ngram"], expected[i].Ngram) << "place " << i + 1;
                    ASSERT_EQ(entry["count"], expected[i].Count);
                    // Shares here are percentages. A total of 0 never becomes a divisor, because
                    // the expected list is then empty and the loop does not run.
                    ASSERT_NEAR(entry["share"].get<double>(),
                                100.0 * static_cast<double>(expected[i].Count) / total, 1e-9);
                }
            }
        }
    }
}

TEST(CliStatisticsTest, NgramsTopAndTheTextForm) {
    // Cleaned, this is ENDEDERRENNEN: 13 letters, so 12 overlapping pairs. EN occurs 3 times (3 /
    // 12 = 25 %), DE twice, and seven other pairs once each, which makes 9 distinct.
    const std::string file = TemporaryFile("ende.txt", "Ende der Rennen");
    const auto top = RunCli({"ngrams", "--json", "--top", "2", file});
    ASSERT_EQ(top.exitCode, 0) << top.err;
    const Json json = Json::parse(top.out);
    EXPECT_EQ(json["ngrams"], Json::parse(R"([{"ngram":"EN","count":3,"share":25.0},
                                               {"ngram":"DE","count":2,"share":16.666666666666668}])"));
    EXPECT_EQ(json["total"], 12);
    EXPECT_EQ(json["distinct"], 9);

    const auto text = RunCli({"ngrams", "--top", "2", file});
    EXPECT_EQ(text.out, "2-Gramme (überlappend, um einen Buchstaben versetzt): 12 gezählt, 9 "
                        "verschieden\n\n"
                        "Platz  N-Gramm  Anzahl   Anteil\n"
                        "    1  EN            3  25,00 %\n"
                        "    2  DE            2  16,67 %\n");
    const std::string all = RunCli({"ngrams", "--top", "0", file}).out;
    // Three lines come before the rows: the title, a blank line and the column heads.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3 + 9);
    EXPECT_EQ(Json::parse(RunCli({"ngrams", "--json", file}).out)["ngrams"].size(), 9U);
}

TEST(CliStatisticsTest, StatsMatchTheFormulasOnRandomAndRealTexts) {
    testing::RandomTexts random(27);
    std::vector<std::vector<Text>> corpora = {{ReadFile(LETTERSTAT_TEST_DATA "/zitate.txt")}};
    for (int round = 0; round < 4; ++round) {
        // Two rounds use tiny files, where figures may have no value and the null case is reached;
        // two use long ones.
        corpora.push_back(RandomFiles(random, round < 2 ? 6 : 4000));
    }
    for (std::size_t c = 0; c < corpora.size(); ++c) {
        // The quotations are UTF-8; the random files are Windows-1252.
        const bool real = c == 0;
        const std::vector<std::string> paths = Written(corpora[c]);
        std::vector<Text> cleaned;
        for (const Text& file : corpora[c]) {
            // The quotations form a corpus of one file, so the first path is enough.
            cleaned.push_back(real ? RunCli({"clean", paths[0]}).out : Cleaned(file));
        }
        const auto run =
            RunCli(Arguments({"stats", "--json", "--encoding", real ? "utf-8" : "cp1252"}, paths));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Json json = Json::parse(run.out);
        const auto m = literal::ComputeStatistics(cleaned, GermanReference().Shares);
        EXPECT_EQ(json["letters"], m.Letters);
        ExpectFigure(json["ioc"], m.Ioc, "ioc");
        ExpectFigure(json["iocReference"], m.IocReference, "iocReference");
        ExpectFigure(json["iocRandom"], 1.0 / 26, "iocRandom");
        ExpectFigure(json["entropy"], m.Entropy, "entropy");
        ExpectFigure(json["chiSquare"], m.ChiSquare, "chiSquare");
        ExpectFigure(json["friedmanKeyLength"], m.FriedmanKeyLength, "friedmanKeyLength");
        ASSERT_EQ(json["periods"].size(), 20U);
        for (int p = 1; p <= 20; ++p) {
            // Periods and shifts count from 1, the arrays from 0, so period 7 is at index 6.
            EXPECT_EQ(json["periods"][p - 1]["period"], p);
            ExpectFigure(json["periods"][p - 1]["ioc"], m.Periods[p - 1], "period");
        }
        ASSERT_EQ(json["autocorrelation"].size(), 40U);
        for (int shift = 1; shift <= 40; ++shift) {
            EXPECT_EQ(json["autocorrelation"][shift - 1]["shift"], shift);
            EXPECT_EQ(json["autocorrelation"][shift - 1]["coincidences"],
                      m.Autocorrelation[shift - 1])
                << "shift " << shift;
        }
        if (m.Letters == 0) {
            EXPECT_TRUE(json["caesar"].is_null());
        } else {
            EXPECT_EQ(json["caesar"]["shift"], m.CaesarShift);
            for (int j = 0; j < 26; ++j) {
                ExpectFigure(json["caesar"]["chiSquares"][j], m.CaesarChiSquares[j], "caesar");
            }
        }
        EXPECT_EQ(json["reference"]["name"], "de");
        // Index 4 is E, counted from A = 0. There is no tolerance here, so the printed number must
        // read back as exactly the same double.
        EXPECT_EQ(json["reference"]["shares"]["E"], GermanReference().Shares[4]);
    }
}

TEST(CliStatisticsTest, FindsEveryCaesarShiftOfThreeHundredGermanLetters) {
    const Text plain = GermanLetters().substr(0, 300);
    ASSERT_EQ(plain.size(), 300U);
    for (int shift = 0; shift < 26; ++shift) {
        // The reported shift is the one used to encipher: for 3 the key is D, A becomes D, and the
        // answer must be 3, not 23.
        const auto run =
            RunCli({"stats", "--json"}, Vigenere(plain, Text(1, static_cast<char>('A' + shift))));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Json::parse(run.out)["caesar"]["shift"], shift);
    }
}

// When the period is a multiple of the key length, each column was enciphered with a single shift
// and keeps the uneven letter frequencies of German, so its coincidence index is high. Other
// periods mix several shifts in a column and flatten it.
TEST(CliStatisticsTest, VigenereKeyOfSevenShowsItsHighestColumnCoincidenceAtAMultiple) {
    const Text plain = GermanLetters().substr(0, 3000);
    ASSERT_EQ(plain.size(), 3000U);
    const auto run = RunCli({"stats", "--json"}, Vigenere(plain, "GEHEIMN"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int best = 0;
    double highest = 0.0;
    const Json json = Json::parse(run.out);
    for (const Json& period : json["periods"]) {
        if (period["ioc"].get<double>() > highest) {
            highest = period["ioc"].get<double>();
            best = period["period"].get<int>();
        }
    }
    // Among the 20 periods both 7 and 14 fit, and chance may put 14 slightly ahead, so any
    // multiple is accepted.
    EXPECT_EQ(best % 7, 0) << "highest at period " << best;
}

TEST(CliStatisticsTest, RefusesAnEmptyInputAndGivesNoValueWithoutLetters) {
    for (const char* command : {"ngrams", "stats", "reference", "chart", "report"}) {
        const auto run = RunCli({command}, "");
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_EQ(run.err, "letterstat-cli: Die Eingabeseite darf nicht leer sein!\n") << command;
        const std::string empty = TemporaryFile("leer.txt", "");
        // Several files that are all empty count as empty input as well.
        EXPECT_EQ(RunCli({command, empty, empty}).exitCode, 1) << command;
    }
    // Input that has characters but no letters is valid: the command succeeds and reports the
    // figures as null.
    const auto stats = RunCli({"stats", "--json"}, "?! \n");
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    const Json json = Json::parse(stats.out);
    EXPECT_EQ(json["letters"], 0);
    for (const char* figure : {"ioc", "entropy", "chiSquare", "friedmanKeyLength", "caesar"}) {
        EXPECT_TRUE(json[figure].is_null()) << figure;
    }
    EXPECT_TRUE(json["periods"][0]["ioc"].is_null());
    EXPECT_TRUE(
        RunCli({"stats"}, "?!").out.find("Koinzidenzindex                        kein Wert") !=
        std::string::npos);

    const auto ngrams = Json::parse(RunCli({"ngrams", "--json"}, "?!").out);
    EXPECT_EQ(ngrams["total"], 0);
    EXPECT_EQ(ngrams["distinct"], 0);
    EXPECT_TRUE(ngrams["ngrams"].empty());
    EXPECT_EQ(RunCli({"chart"}, "...").exitCode, 0);
    EXPECT_EQ(RunCli({"report"}, "...").exitCode, 0);

    // A reference table needs shares of a letter total, which do not exist for 0 letters, so this
    // command fails where chart and report succeed.
    const auto reference = RunCli({"reference"}, "...");
    EXPECT_EQ(reference.exitCode, 1);
    EXPECT_NE(reference.err.find("keine Buchstaben"), std::string::npos) << reference.err;
}

TEST(CliStatisticsTest, AReferenceOfOwnTextsServesAsReference) {
    const std::string corpus = LETTERSTAT_TEST_DATA "/zitate.txt";
    const auto made = RunCli({"reference", corpus});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const Json table = Json::parse(made.out);
    EXPECT_EQ(table["name"], corpus);
    EXPECT_EQ(table["letters"], GermanLetters().size());
    double sum = 0.0;
    for (const auto& [letter, share] : table["shares"].items()) {
        // Shares in a reference table are parts of 1, unlike the percentages of the n-gram list.
        sum += share.get<double>();
    }
    EXPECT_EQ(table["shares"].size(), 26U);
    EXPECT_NEAR(sum, 1.0, 1e-12);

    // The output of the reference command is stored unchanged and read back, so its format must be
    // one that --reference accepts.
    const std::string file = TemporaryFile("eigen.json", made.out);
    const auto stats = RunCli({"stats", "--json", "--reference", file, corpus});
    ASSERT_EQ(stats.exitCode, 0) << stats.err;
    const Json json = Json::parse(stats.out);
    EXPECT_EQ(json["reference"]["name"], corpus);
    EXPECT_EQ(json["reference"]["shares"], table["shares"]);
    EXPECT_NEAR(json["chiSquare"].get<double>(), 0.0, 1e-9); // the corpus against itself

    const auto written =
        RunCli({"reference", "-o", cli_test::TemporaryDirectory() + "/t.json", corpus});
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(written.out, "");
}

TEST(CliStatisticsTest, RefusesBadReferenceTables) {
    // Holds 26 shares of 0.04, together 1.04, and leaves out the closing brace so that cases can
    // add to it or replace the last value. Cutting 4 characters removes the 0.04 of Z.
    std::string even = "{";
    for (char c = 'A'; c <= 'Z'; ++c) {
        even += std::string(c == 'A' ? "" : ",") + "\"" + c + "\":" + "0.04";
    }
    const struct {
        std::string Json;
        std::string Message;
    } cases[] = {
        {"{\"shares\": {\"A\": 1", "kein gültiges JSON"},
        {"[1, 2]", "braucht ein Objekt \"shares\""},
        {R"({"shares": {"A": 0.5, "B": 0.5}})", "fehlt der Anteil des Buchstabens C"},
        {R"({"shares": {"A": -0.5, "B": 1.5}})", "Buchstabens A in der Referenztabelle ist keine"},
        {"{\"shares\": " + even + "}}", "ergeben zusammen 1.04 statt 1"},
        {"{\"shares\": " + even + ", \"\xC3\x84\": 0}}", "nur die Buchstaben A bis Z"},
        {"{\"shares\": " + even.substr(0, even.size() - 4) + "-0.04}}",
         "Buchstabens Z in der Referenztabelle ist keine Zahl von 0 an"},
        {"{\"shares\": " + even.substr(0, even.size() - 4) + "\"x\"}}", "keine Zahl"},
    };
    // Several tables have more than one fault, so the expected message also fixes the order of the
    // checks. The table with A at -0.5 lacks C too, but A is reported; the one with the extra key
    // Ä also adds up to 1.04, but the key is reported.
    for (const auto& c : cases) {
        const std::string file = TemporaryFile("tabelle.json", c.Json);
        const auto run = RunCli({"stats", "--reference", file}, "Text");
        EXPECT_EQ(run.exitCode, 1) << c.Json;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.Message), std::string::npos) << c.Json << "\n" << run.err;
    }
    const auto missing = RunCli({"chart", "--reference", "/nicht/da.json"}, "Text");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("Kann die Referenztabelle \"/nicht/da.json\" nicht lesen"),
              std::string::npos)
        << missing.err;
}

TEST(CliStatisticsTest, RefusesBadOptionsAsUsageErrors) {
    // Lengths 0 and 9 lie just outside the accepted 1 to 8. Other cases give an option to a
    // command that does not take it, combine two output formats, or leave out a value.
    const std::vector<std::vector<std::string>> cases = {
        {"ngrams", "-n", "0"},
        {"ngrams", "-n", "9"},
        {"ngrams", "-n", "zwei"},
        {"ngrams", "--top", "-1"},
        {"ngrams", "--json", "--csv"},
        {"stats", "--csv"},
        {"stats", "-n", "3"},
        {"chart", "--json"},
        {"report", "--top", "5"},
        {"clean", "--reference", "de"},
        {"ngrams", "-n"},
    };
    for (const auto& arguments : cases) {
        const auto run = RunCli(arguments, "Text");
        // Each case needs at least two entries, since the message prints the second.
        EXPECT_EQ(run.exitCode, 2) << arguments[1];
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliStatisticsTest, TextFormsFollowTheLocaleAndTheEncoding) {
    // Cleaned to AAL, the index is 2 * 1 / (3 * 2) = 0.3333, which shows the decimal separator.
    const std::string text = "Aal";
    const auto german = RunCli({"stats"}, text);
    EXPECT_NE(german.out.find("Koinzidenzindex                        0,3333\n"), std::string::npos)
        << german.out;
    const auto english = RunCli(cli_test::CliCall{{"stats"}, text, {}, {{"LC_ALL", "C"}}});
    EXPECT_NE(english.out.find("0.3333"), std::string::npos);
    const auto cp1252 = RunCli({"stats", "--encoding", "cp1252"}, text);
    // The byte E4 is ä in Windows-1252, while C3 A4 is the same letter in UTF-8 and must not
    // appear.
    EXPECT_NE(cp1252.out.find("zuf\xE4lliger"), std::string::npos);
    EXPECT_EQ(cp1252.out.find("\xC3\xA4"), std::string::npos);
    EXPECT_NE(RunCli({"stats", "--decimal-separator", ";"}, text).out.find("0;3333"),
              std::string::npos);
}

TEST(CliStatisticsTest, WritesToTheFileOfOptionO) {
    const std::string directory = cli_test::TemporaryDirectory();
    const auto run = RunCli({"ngrams", "-o", directory + "/n.txt", "--json"}, "Hallo");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // HALLO has the four pairs HA, AL, LL and LO.
    EXPECT_EQ(Json::parse(ReadFile(directory + "/n.txt"))["total"], 4);

    // The directory fehlt does not exist and is not created, so opening the file fails. The end of
    // the expected message is the system's error text in German, so this check depends on the
    // locale of the call.
    const auto failed = RunCli({"chart", "-o", directory + "/fehlt/c.svg"}, "Hallo");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "letterstat-cli: Kann \"" + directory +
                              "/fehlt/c.svg\" nicht schreiben: Datei oder Verzeichnis nicht "
                              "gefunden\n");
}

} // namespace
} // namespace letterstat
