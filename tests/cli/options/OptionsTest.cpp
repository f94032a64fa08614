/*
 * Passes argument lists to ParseCommandLine and checks the action, the options or the exact German
 * usage error that comes back. Number options are tried at the edges of their ranges, and
 * --seconds is measured against std::from_chars. The help text and the completion words are
 * compared with CommandTable and CipherTable, so a new entry in a table is covered without a
 * change here. Keys are checked as the values that the named cipher makes of them, not as the text
 * that was typed.
 */
#include "cli/options/Options.h"
#include "cli/commands/CommandTable.h"
#include "cli/options/HelpText.h"

#include <gtest/gtest.h>

#include "engine/ciphers/CipherTable.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace letterstat::cli {
namespace {

// An option may stand before the command, and after the bare -- a word that begins with a dash is
// a file name.
TEST(OptionsTest, KeepsTheFilesInOrderAndTheCommandByName) {
    const auto parsed = ParseCommandLine({"--json", "blocks", "--", "-x.txt"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.usageError;
    EXPECT_EQ(parsed.options.command, "blocks");
    EXPECT_EQ(parsed.options.files, std::vector<std::string>{"-x.txt"});
    EXPECT_TRUE(parsed.options.json);
    EXPECT_TRUE(ParseCommandLine({"freq"}).options.files.empty());
}

// The message names the first argument too many, here the second file.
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
    // Each message ends with the rejected argument as typed, so the cases below append it to these
    // beginnings.
    const std::string length = "Die Länge der N-Gramme (-n) muss eine Zahl von 1 bis 8 sein: ";
    const std::string top = "--top braucht eine ganze Zahl von 0 an (0: alle): ";
    const std::string period = "Die Periode muss eine ganze Zahl von 1 bis 20 sein: ";
    const std::string seed = "Der Startwert muss eine ganze Zahl ab 0 sein: ";
    struct NumberCase {
        std::vector<std::string> Arguments;
        std::string Error; // empty: accepted
    };
    // The cases come in pairs around a limit: 18 digits pass for -n and 19 fail, even where the
    // value itself is in range. The period and the seed take any number of leading zeros, so there
    // only the value counts. 18446744073709551615 is the largest 64-bit seed, and one more is
    // refused. Signs, spaces, trailing letters and a hex prefix are refused, and an empty argument
    // appears in the message as a pair of quotes.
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
    // The accepted numbers must also arrive with their value. Leading zeros do not make a number
    // octal: the period ending in 020 is 20, not 16.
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
    // The list mixes plain numbers with forms where parsers tend to differ: a missing digit before
    // or after the point, an unfinished exponent, a plus sign, spaces, hex, infinity, values
    // beyond the range of a double and a decimal comma.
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
        // The whole text must have been read, not just its beginning: from 1e the library takes
        // the 1 and stops at the e, so the value is refused. 36e2 gives exactly 3600 and passes,
        // as the upper limit is included. Infinity fails the upper limit, and nan fails because
        // its comparisons are false.
        const bool accepted = !value.empty() && error == std::errc() &&
                              end == value.data() + value.size() && expected > 0 &&
                              expected <= 3600;
        const auto parsed = ParseCommandLine({"solve", "substitution", "--seconds", value});
        EXPECT_EQ(parsed.usageError.empty(), accepted) << value;
        if (accepted) {
            // The values are compared exactly, so a parser that is off in the last bit fails here.
            EXPECT_EQ(parsed.options.seconds, expected) << value;
        }
    }
}

TEST(OptionsTest, HelpListsEveryCommandOfTheTable) {
    const std::string help = HelpText();
    for (const CommandSpec& command : CommandTable()) {
        // The line break and two spaces before the name and the space after it tie the match to a
        // whole name at the start of a help line, not to a mention in running text or the
        // beginning of a longer name.
        EXPECT_NE(help.find("\n  " + std::string(command.name) + " "), std::string::npos)
            << command.name;
        // The addresses are compared, so FindCommand has to return the entry of the table itself,
        // not a copy of it.
        EXPECT_EQ(FindCommand(command.name), &command);
    }
    EXPECT_EQ(FindCommand("count"), nullptr);
}

TEST(OptionsTest, HelpListsEveryCipherOfTheTable) {
    const std::string help = HelpText();
    // The search for the ciphers starts at this heading, so an equal name further up in the help
    // cannot match. Without the heading the position is npos, each search from there finds
    // nothing, and the assertion below fails.
    const std::size_t section = help.find("\nVerschlüsseln (encrypt)");
    for (const CipherSpec& cipher : CipherTable()) {
        const std::size_t line = help.find("\n  " + std::string(cipher.Name) + " ", section);
        ASSERT_NE(line, std::string::npos) << cipher.Name;
        // The 3 skips the line break and the two spaces before the name; for caesar the search for
        // the next non-blank starts at line + 9. What it finds must be the start of the German
        // name with its full stop, so nothing but spaces may stand between the two.
        EXPECT_EQ(help.find_first_not_of(' ', line + 3 + cipher.Name.size()),
                  help.find(std::string(cipher.GermanName) + ". ", line))
            << cipher.Name;
    }
}

// The key is read by the cipher named anywhere on the line, for every command that enciphers.
TEST(OptionsTest, ReadsTheKeyWithTheCipherOfTheCommand) {
    // The key comes before the cipher is known, so it can be read only once the whole line has
    // been seen. Counted from a as 0, the letter d is a shift of 3.
    const auto before = ParseCommandLine({"--key", "d", "encrypt", "caesar"});
    ASSERT_EQ(before.action, ParsedCommandLine::Action::Run) << before.usageError;
    ASSERT_TRUE(before.options.cipherKey);
    EXPECT_EQ(std::get<CaesarKey>(*before.options.cipherKey).Shift, 3);

    // The value may also follow an equals sign, and the word is stored in capitals. The argument
    // after the cipher is a file, not part of the key.
    const auto worksheet = ParseCommandLine({"worksheet", "vigenere", "--keyword=lemon", "a.txt"});
    ASSERT_EQ(worksheet.action, ParsedCommandLine::Action::Run) << worksheet.usageError;
    EXPECT_EQ(std::get<VigenereKey>(*worksheet.options.cipherKey).Word, "LEMON");
    EXPECT_EQ(worksheet.options.files, std::vector<std::string>{"a.txt"});

    // The command line brings the ö as two UTF-8 bytes, while the cipher's ReadKey is given the
    // Windows-1252 byte F6; both ways must lead to the same key word.
    const auto umlaut = ParseCommandLine({"decrypt", "vigenere", "--key", "K\xC3\xB6ln"});
    ASSERT_EQ(umlaut.action, ParsedCommandLine::Action::Run) << umlaut.usageError;
    EXPECT_EQ(std::get<VigenereKey>(*umlaut.options.cipherKey).Word,
              std::get<VigenereKey>(*FindCipher("vigenere")->ReadKey("K\xF6ln").Key).Word);

    // Without a key, parsing leaves cipherKey empty and only records the seed and that it was
    // given.
    const auto drawn = ParseCommandLine({"encrypt", "vigenere", "--seed", "7"});
    EXPECT_FALSE(drawn.options.cipherKey);
    EXPECT_TRUE(drawn.options.seedGiven);
    EXPECT_EQ(drawn.options.seed, 7u);
    // The worksheet draws its windows from the seed also where the key is given.
    EXPECT_EQ(
        ParseCommandLine({"worksheet", "caesar", "--key", "3", "--seed", "2", "a.txt"}).usageError,
        "");
    EXPECT_EQ(ParseCommandLine({"solve", "caesar", "--key", "3"}).usageError,
              "Die Option --key gilt nicht für den Befehl solve.");
}

// --complete answers from the tables and settles the run, whatever follows it.
TEST(OptionsTest, CompletionWordsComeFromTheTables) {
    // Splits the completion text into its lines, after checking that the run was settled as a
    // completion; an empty text gives an empty list.
    const auto lines = [](const std::vector<std::string>& arguments) {
        const auto parsed = ParseCommandLine(arguments);
        EXPECT_EQ(parsed.action, ParsedCommandLine::Action::Complete) << parsed.usageError;
        std::vector<std::string> words;
        std::istringstream stream(parsed.completion);
        for (std::string word; std::getline(stream, word);) {
            words.push_back(word);
        }
        return words;
    };
    std::vector<std::string> commands;
    for (const CommandSpec& command : CommandTable()) {
        commands.emplace_back(command.name);
    }
    // Whole lists are compared, so the order of the table counts as well as its names.
    EXPECT_EQ(lines({"--complete", "commands"}), commands);
    std::vector<std::string> ciphers;
    for (const CipherSpec& cipher : CipherTable()) {
        ciphers.emplace_back(cipher.Name);
    }
    // The unknown option at the end causes no error, as the completion is settled before it.
    EXPECT_EQ(lines({"--complete", "kinds", "decrypt", "--bogus"}), ciphers);
    // A command that takes no kind gets an empty answer, not a usage error.
    EXPECT_EQ(lines({"--complete=kinds", "clean"}), std::vector<std::string>{});

    const auto options = lines({"--complete", "options"});
    const auto valued = lines({"--complete", "valued"});
    for (const std::string_view name : {"--key", "--keep-spaces", "-o", "--help", "-h"}) {
        EXPECT_NE(std::find(options.begin(), options.end(), name), options.end()) << name;
    }
    // The valued list holds options that are followed by a value, so --hint is in it and the
    // switch --no-blocks is not.
    EXPECT_NE(std::find(valued.begin(), valued.end(), "--hint"), valued.end());
    EXPECT_EQ(std::find(valued.begin(), valued.end(), "--no-blocks"), valued.end());
    EXPECT_EQ(ParseCommandLine({"--complete", "files"}).usageError,
              "Unbekannte Art von Wörtern für --complete: files (erlaubt sind commands, options, "
              "valued und kinds).");
}

} // namespace
} // namespace letterstat::cli
