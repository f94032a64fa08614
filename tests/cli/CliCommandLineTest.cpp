/*
 * Runs letterstat-cli through RunCli with an argument list and, where needed, text for standard
 * input, then checks exit code, standard output and standard error. Help, version and successful
 * runs exit with 0, a named file that fails to open with 1, and wrong usage with 2. The cases
 * share no state beyond the constant Synopsis, so they can run in any order.
 */
#include "CliProcess.h"

#include <gtest/gtest.h>

using cli_test::RunCli;

namespace {

// Help must start with this text and a usage error must contain it, so a change to the command
// list in the usage line has to be made here too.
const std::string Synopsis = "Aufruf: letterstat-cli clean|freq|blocks|bigrams";

TEST(CliCommandLineTest, HelpExplainsEveryCommandAndOptionOnStandardOutput) {
    const auto run = RunCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind(Synopsis, 0), 0u) << run.out;
    // The escapes are searched for as the help prints them: "\\x20" is a backslash followed by
    // x20, not a space.
    for (const char* word : {"clean", "freq", "blocks", "bigrams", "--json", "--encoding",
                             "--decimal-separator", "--version", "LC_ALL", "LC_NUMERIC", "LANG",
                             "\"\xE2\x90\xA3\"", "\\x20", "\\r", "Exit-Status"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(RunCli({"freq", "-h"}).out, run.out);
}

TEST(CliCommandLineTest, VersionIsTheProjectVersion) {
    const auto run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "letterstat-cli " LETTERSTAT_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

TEST(CliCommandLineTest, WrongUsageExitsWithTwoAndTheUsageText) {
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"--json"},
        {"count"},
        {"CLEAN"},
        {"freq", "--bogus"},
        {"freq", "-j"},
        {"freq", "--json=yes"},
        {"--help=yes"},
        {"freq", "--encoding"},
        {"freq", "--encoding", "latin1"},
        {"freq", "--encoding=UTF8"},
        {"freq", "--decimal-separator"},
        {"freq", "--decimal-separator", ""},
        {"freq", "--decimal-separator", ",,"},
        {"freq", "--decimal-separator", "\xE2\x98\x83"}, // a snowman: not in Windows-1252
        {"freq", "--decimal-separator", "\xE4"},         // not UTF-8
        {"freq", "a.txt", "b.txt"},
        {"clean", "--", "-", "-"},
    };
    for (const auto& arguments : calls) {
        // Brackets keep empty arguments visible in a failure message: the call with an empty
        // separator shows as [freq][--decimal-separator][].
        std::string shown;
        for (const auto& argument : arguments) {
            shown += "[" + argument + "]";
        }
        // The input is plain letters, so exit code 2 can only stem from the arguments, and the
        // empty output shows that no result was written before the refusal.
        const auto run = RunCli(arguments, "ERDBEERE");
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(run.err.rfind("letterstat-cli: ", 0), 0u) << shown << run.err;
        EXPECT_NE(run.err.find(Synopsis), std::string::npos) << shown << run.err;
    }
}

TEST(CliCommandLineTest, OptionsMayStandAnywhereAndTakeTheirValueEitherWay) {
    const std::string expected = "{\n  \"text\": \"ERDBEERE\",\n  \"length\": 8\n}\n";
    // The input is pure ASCII, which reads the same in both encodings, so one expected text serves
    // all calls, including the one that gives --encoding twice.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"clean", "--json"},
             {"--json", "clean"},
             {"--encoding", "cp1252", "clean", "--json", "-"},
             {"clean", "--encoding=utf-8", "--json", "--", "-"},
             {"--encoding=cp1252", "--encoding=utf-8", "clean", "--json"},
         }) {
        const auto run = RunCli(arguments, "erdbeere");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, expected);
    }
}

// Exit code 1 instead of 2 shows that --json was taken as a file to open. This relies on no file
// of that name in the working directory.
TEST(CliCommandLineTest, DoubleDashMakesTheNextArgumentAFileName) {
    const auto run = RunCli({"clean", "--", "--json"}, "ERDBEERE");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("\"--json\""), std::string::npos) << run.err;
}

TEST(CliCommandLineTest, ReadsTheNamedFileInsteadOfStandardInput) {
    const std::string file = cli_test::TemporaryFile("text.txt", "Ab 1");
    const auto run = RunCli({"clean", file}, "standard input");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // "Ab 1" becomes AB, loses the space and has its digit spelled out as EINS; the text on
    // standard input would give other letters.
    EXPECT_EQ(run.out, "ABEINS\n");
}

} // namespace
