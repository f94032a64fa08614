#include "cli/options/Options.h"
#include "cli/commands/CommandTable.h"
#include "cli/options/HelpText.h"

#include <gtest/gtest.h>

#include <charconv>

namespace letterstat::cli {
namespace {

TEST(OptionsTest, KeepsTheFilesInOrderAndTheCommandByName) {
    const auto parsed = ParseCommandLine({"--json", "blocks", "--", "-x.txt"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.usageError;
    EXPECT_EQ(parsed.options.command, "blocks");
    EXPECT_EQ(parsed.options.files, std::vector<std::string>{"-x.txt"});
    EXPECT_TRUE(parsed.options.json);
    EXPECT_TRUE(ParseCommandLine({"freq"}).options.files.empty());
}

TEST(OptionsTest, TheFirstCommandsReadAtMostOneFile) {
    for (const std::string_view name : {"clean", "freq", "blocks", "bigrams", "workbench"}) {
        const auto parsed = ParseCommandLine({std::string(name), "a.txt", "b.txt"});
        EXPECT_EQ(parsed.action, ParsedCommandLine::Action::UsageError);
        EXPECT_EQ(parsed.usageError,
                  "Zu viele Argumente: b.txt (es wird höchstens eine Datei gelesen).");
    }
}

// The whole-number options take decimal digits alone, within their range; -n and --top at most 18
// of them, leading zeros counted.
TEST(OptionsTest, WholeNumbersInDigitsAloneWithinTheirRange) {
    const std::string length = "Die Länge der N-Gramme (-n) muss eine Zahl von 1 bis 8 sein: ";
    const std::string top = "--top braucht eine ganze Zahl von 0 an (0: alle): ";
    const std::string period = "Die Periode muss eine ganze Zahl von 1 bis 20 sein: ";
    const std::string seed = "Der Startwert muss eine ganze Zahl ab 0 sein: ";
    struct NumberCase {
        std::vector<std::string> Arguments;
        std::string Error; // empty: accepted
    };
    const NumberCase cases[] = {
        {{"ngrams", "-n", "000000000000000008"}, ""},
        {{"ngrams", "-n", "0000000000000000001"}, length + "0000000000000000001"},
        {{"ngrams", "-n", "9"}, length + "9"},
        {{"ngrams", "-n", "0"}, length + "0"},
        {{"ngrams", "-n", "+3"}, length + "+3"},
        {{"ngrams", "-n", " 3"}, length + " 3"},
        {{"ngrams", "-n", "3x"}, length + "3x"},
        {{"ngrams", "-n", "-1"}, length + "-1"},
        {{"ngrams", "-n", ""}, length + "\"\""},
        {{"ngrams", "--top", "999999999999999999"}, ""},
        {{"ngrams", "--top", "0999999999999999999"}, top + "0999999999999999999"},
        {{"solve", "vigenere", "--period", "00000000000000000000020"}, ""},
        {{"solve", "vigenere", "--period", "21"}, period + "21"},
        {{"solve", "vigenere", "--period", "+7"}, period + "+7"},
        {{"solve", "caesar", "--seed", "18446744073709551615"}, ""},
        {{"solve", "caesar", "--seed", "000000000000000000000000005"}, ""},
        {{"solve", "caesar", "--seed", "18446744073709551616"}, seed + "18446744073709551616"},
        {{"solve", "caesar", "--seed", "-1"}, seed + "-1"},
        {{"solve", "caesar", "--seed", "0x10"}, seed + "0x10"},
    };
    for (const NumberCase& c : cases) {
        const auto parsed = ParseCommandLine(c.Arguments);
        EXPECT_EQ(parsed.usageError, c.Error) << c.Arguments.back();
    }
    EXPECT_EQ(ParseCommandLine({"ngrams", "-n", "000000000000000008"}).options.ngramLength, 8);
    EXPECT_EQ(ParseCommandLine({"ngrams", "--top", "999999999999999999"}).options.top,
              999'999'999'999'999'999u);
    EXPECT_EQ(ParseCommandLine({"solve", "vigenere", "--period", "00000000000000000000020"})
                  .options.period,
              20);
    EXPECT_EQ(ParseCommandLine({"solve", "caesar", "--seed", "18446744073709551615"}).options.seed,
              18'446'744'073'709'551'615u);
}

// --seconds reads what std::from_chars reads, and takes it where it is over 0 and at most 3600.
TEST(OptionsTest, SecondsReadAsTheLibraryReadsANumber) {
    for (const std::string value : {"1",
                                    "0.5",
                                    ".5",
                                    "5.",
                                    "-.5",
                                    "3600",
                                    "3600.0000001",
                                    "36e2",
                                    "3.6E+3",
                                    "1e-3",
                                    "1e",
                                    "1e+",
                                    "2e-",
                                    "1.5e3x",
                                    "+1",
                                    " 1",
                                    "1 ",
                                    "0x1p3",
                                    "inf",
                                    "nan",
                                    "infinity",
                                    "-0",
                                    "0",
                                    ".",
                                    "-",
                                    "",
                                    "e5",
                                    "1..2",
                                    "1e400",
                                    "1e-400",
                                    "1e-310",
                                    "4.9e-324",
                                    "0000001.25",
                                    "1,5",
                                    "00.000000000000000000000000000000000000000000001e46"}) {
        double expected = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), expected);
        const bool accepted = !value.empty() && error == std::errc() &&
                              end == value.data() + value.size() && expected > 0 &&
                              expected <= 3600;
        const auto parsed = ParseCommandLine({"solve", "substitution", "--seconds", value});
        EXPECT_EQ(parsed.usageError.empty(), accepted) << value;
        if (accepted) {
            EXPECT_EQ(parsed.options.seconds, expected) << value;
        }
    }
}

TEST(OptionsTest, HelpListsEveryCommandOfTheTable) {
    const std::string help = HelpText();
    for (const CommandSpec& command : CommandTable()) {
        EXPECT_NE(help.find("\n  " + std::string(command.name) + " "), std::string::npos)
            << command.name;
        EXPECT_EQ(FindCommand(command.name), &command);
    }
    EXPECT_EQ(FindCommand("count"), nullptr);
}

} // namespace
} // namespace letterstat::cli
