/*
 * Checks how the command line is read and what it reports: help, version, option forms, file names
 * and the wording of errors. Most tests hand RunCli a list of arguments, while those that need an
 * environment variable fill a CliCall instead. Wrong usage must exit with 2 and leave standard
 * output empty, whereas a file that cannot be read exits with 1. Messages are compared as whole
 * lines or as the part around the quoted value.
 */
#include "tests/cli/CliProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using cli_test::CliCall;
using cli_test::RunCli;

namespace {

// The beginning of the usage text. Help must start with it, and a usage error must contain it
// after its message.
const std::string Synopsis = "Aufruf: letterstat-cli clean|freq|blocks|bigrams";

TEST(CliCommandLineTest, HelpExplainsEveryCommandAndOptionOnStandardOutput) {
    const auto run = RunCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // rfind with position 0 can match at the start alone, so this tests a prefix.
    EXPECT_EQ(run.out.rfind(Synopsis, 0), 0u) << run.out;
    // Commands, options, environment variables and display forms that the help has to mention. The
    // three escaped bytes are the UTF-8 form of the open box sign that stands for a blank.
    for (const char* word : {"clean", "freq", "blocks", "bigrams", "--json", "--encoding",
                             "--decimal-separator", "--version", "LC_ALL", "LC_NUMERIC", "LANG",
                             "\"\xE2\x90\xA3\"", "\\x20", "\\r", "Exit-Status"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
    // The short form gives the same help, even after a command that would otherwise read input.
    EXPECT_EQ(RunCli({"freq", "-h"}).out, run.out);
}

TEST(CliCommandLineTest, VersionIsTheProjectVersionAndTheKernelLevel) {
    const auto run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // The pattern must match the whole output. The level depends on the processor that runs the
    // test, so one of four names is accepted.
    EXPECT_THAT(run.out,
                ::testing::MatchesRegex("letterstat-cli " LETTERSTAT_VERSION
                                        "\nRechenkerne: (portable|avx2|avx512|avx512vbmi)\n"));
    EXPECT_EQ(run.err, "");
    // Forcing the portable level through the environment makes the output the same on all
    // processors, so it can be compared exactly.
    CliCall portable;
    portable.arguments = {"--version"};
    portable.environment.emplace_back("LETTERSTAT_SIMD", "portable");
    EXPECT_EQ(RunCli(portable).out,
              "letterstat-cli " LETTERSTAT_VERSION "\nRechenkerne: portable\n");
}

// A level that is not one, or one that the processor lacks, is named in a German warning, and the
// run goes on with the best level there is.
TEST(CliCommandLineTest, AnUnknownKernelLevelIsWarnedOfAndTheBestTaken) {
    CliCall call;
    call.arguments = {"clean"};
    call.input = "abc";
    call.environment.emplace_back("LETTERSTAT_SIMD", "avx9");
    const auto run = RunCli(call);
    // A wrong level does not stop the run: status and result are as usual, and the complaint goes
    // to standard error alone.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "ABC\n");
    EXPECT_THAT(run.err, ::testing::HasSubstr("LETTERSTAT_SIMD=avx9 ist keine Stufe"));
}

TEST(CliCommandLineTest, WrongUsageExitsWithTwoAndTheUsageText) {
    // The rows go from no command at all, through unknown and wrongly cased names, flags given a
    // value, and options with a missing or unacceptable value, to more than one input. The last
    // row gives "-" twice after "--", which is also one input too many.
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
        // Brackets keep empty arguments visible in a failure message: an empty separator shows as
        // [].
        std::string shown;
        for (const auto& argument : arguments) {
            shown += "[" + argument + "]";
        }
        // The input is a good text, so the arguments alone cause the failure.
        const auto run = RunCli(arguments, "ERDBEERE");
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(run.err.rfind("letterstat-cli: ", 0), 0u) << shown << run.err;
        EXPECT_NE(run.err.find(Synopsis), std::string::npos) << shown << run.err;
    }
}

TEST(CliCommandLineTest, OptionsMayStandAnywhereAndTakeTheirValueEitherWay) {
    // Written out in full, so the order of the members, the indentation and the final line break
    // are checked too.
    const std::string expected = "{\n  \"text\": \"ERDBEERE\",\n  \"length\": 8\n}\n";
    // The input is plain ASCII, which reads the same in both encodings, so the rows test parsing
    // and not decoding. The last one shows that an option may be repeated. "-" means standard
    // input, also after "--".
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

TEST(CliCommandLineTest, DoubleDashMakesTheNextArgumentAFileName) {
    const auto run = RunCli({"clean", "--", "--json"}, "ERDBEERE");
    // Status 1 and not 2: the arguments are in order, but the file named --json cannot be read.
    // The test relies on there being no such file in the working directory.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("\"--json\""), std::string::npos) << run.err;
}

TEST(CliCommandLineTest, ReadsTheNamedFileInsteadOfStandardInput) {
    const std::string file = cli_test::TemporaryFile("text.txt", "Ab 1");
    const auto run = RunCli({"clean", file}, "standard input");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The letters come from the file, with 1 written as EINS; the text on standard input leaves no
    // trace.
    EXPECT_EQ(run.out, "ABEINS\n");
}

} // namespace

// An empty value shows as "", bytes that are not UTF-8 as \xHH, so that the message stays valid.
TEST(CliCommandLineTest, MessagesQuoteEmptyValuesAndEscapeBytesThatAreNotUtf8) {
    // A row holds the arguments and a part of the message that includes the value. Valid UTF-8
    // such as "Grüß" appears unchanged, while a single E4 or a C3 without its second byte appears
    // as an escape.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{""}, "letterstat-cli: Unbekannter Befehl: \"\"\n"},
        {{"cl\xE4n"}, "letterstat-cli: Unbekannter Befehl: cl\\xE4n\n"},
        {{"Gr\xC3\xBC\xC3\x9F"}, "letterstat-cli: Unbekannter Befehl: Gr\xC3\xBC\xC3\x9F\n"},
        {{"clean", "--encoding", ""}, "Unbekannte Kodierung: \"\" (erlaubt"},
        {{"clean", "--encoding=\xFF\xFE"}, "Unbekannte Kodierung: \\xFF\\xFE (erlaubt"},
        {{"freq", "--decimal-separator", ""}, "in Windows-1252 gibt: \"\"\n"},
        {{"freq", "--decimal-separator", "\xE4"}, "in Windows-1252 gibt: \\xE4\n"},
        {{"freq", "--j\xC3"}, "Unbekannte Option: --j\\xC3\n"},
        {{"clean", "a.txt", ""}, "Zu viele Argumente: \"\" ("},
        {{"ngrams", "-n", ""}, "von 1 bis 8 sein: \"\"\n"},
        {{"ngrams", "--top", "\xFF"}, "(0: alle): \\xFF\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto run = RunCli(arguments, "ERDBEERE");
        EXPECT_EQ(run.exitCode, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST(CliCommandLineTest, FileNamesInMessagesAreQuotedAndEscaped) {
    const std::string directory = cli_test::TemporaryDirectory();
    // An empty name is still a file name and does not fall back to standard input. The literals
    // are split before "e.txt" because e is a hexadecimal digit and would otherwise become part of
    // the escape \xDF.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "letterstat-cli: Kann \"\" nicht lesen: Datei oder Verzeichnis nicht gefunden\n"},
        {directory + "/Gr\xFC\xDF"
                     "e.txt",
         "Kann \"" + directory + "/Gr\\xFC\\xDFe.txt\" nicht lesen: Datei oder"},
        {directory + "/Gr\xC3\xBC\xC3\x9F"
                     "e.txt",
         "Kann \"" + directory +
             "/Gr\xC3\xBC\xC3\x9F"
             "e.txt\" nicht lesen: Datei oder"},
    };
    for (const auto& [file, message] : cases) {
        const auto run = RunCli({"clean", file});
        // The files in the directory are not created here, so reading fails with status 1 after
        // the arguments have been accepted.
        EXPECT_EQ(run.exitCode, 1) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}
