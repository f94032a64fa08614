/*
 * Runs the program through RunCli with awkward input, unreadable paths and outputs that fail, and
 * checks that it ends in an orderly way. The expected sizes and counts are worked out from the
 * input, so the tests also notice lost or doubled characters. Every check looks at the CliResult
 * of a finished child process, and no state passes from one run to the next.
 */
#include "CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

using cli_test::CliCall;
using cli_test::CliResult;
using cli_test::OutputSink;
using cli_test::RunCli;

namespace {

const std::vector<std::string> Commands = {"clean", "freq", "blocks", "bigrams"};

// Exit status 1 comes with a message and nothing on standard output.
void ExpectEndedSoundly(const CliResult& run, const std::string& what) {
    EXPECT_EQ(run.termSignal, 0) << what;
    // ASSERT leaves only this helper, so the calling test goes on with its next run.
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << what << ": " << run.exitCode;
    if (run.exitCode == 1) {
        EXPECT_EQ(run.out, "") << what;
        EXPECT_NE(run.err, "") << what;
    } else {
        EXPECT_EQ(run.err, "") << what;
    }
}

TEST(CliRobustnessTest, RandomBytesNeverCrashAnyCommand) {
    // The fixed seed repeats the same generator sequence in every run. Length 0 is possible, so
    // empty input can occur too.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 24; ++round) {
        std::string input(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : input) {
            c = static_cast<char>(byte(random));
        }
        for (const auto& command : Commands) {
            for (const char* encoding : {"utf-8", "cp1252"}) {
                std::vector<std::string> arguments{command, "--encoding", encoding};
                if (round % 2 == 1) {
                    arguments.push_back("--json");
                }
                const auto run = RunCli(arguments, input);
                ExpectEndedSoundly(run,
                                   command + " " + encoding + " round " + std::to_string(round));
                // Non-empty cp1252 input must succeed whatever its bytes are; for UTF-8 and for
                // empty input either exit status is accepted.
                if (std::string(encoding) == "cp1252" && !input.empty()) {
                    EXPECT_EQ(run.exitCode, 0) << command << " round " << round;
                }
            }
        }
    }
}

TEST(CliRobustnessTest, NulBytesAreOrdinaryCharacters) {
    // The explicit length is needed, as the string would otherwise end at the first NUL.
    const std::string input("A\0B\0\0C", 6);
    // Five characters make a block: A, NUL, B, NUL, NUL, then a space, C and the line break, 8
    // bytes in all.
    EXPECT_EQ(RunCli({"blocks"}, input).out, std::string("A\0B\0\0 C\n", 8));
    EXPECT_EQ(RunCli({"clean"}, input).out, "ABC\n");
    const auto json = nlohmann::json::parse(RunCli({"freq", "--json"}, input).out);
    EXPECT_EQ(json["charTotal"], 6);
    EXPECT_EQ(json["counts"]["A"], 1);
    const auto bigrams = RunCli({"bigrams"}, input);
    EXPECT_EQ(bigrams.exitCode, 0);
    // The five overlapping pairs occur once each. B with NUL is the third in the text and is
    // expected in third place, with the NUL written as \x00.
    EXPECT_NE(bigrams.out.find(" 3. B\\x00   1\n"), std::string::npos) << bigrams.out;
}

TEST(CliRobustnessTest, TenMegabytesGoThroughEveryCommand) {
    const std::string line = "Die Ziffern 0 bis 9, \xC3\xA4, \xC3\x9F und \xE2\x82\xAC.\n";
    const std::string cleanedLine = "DIEZIFFERNNULLBISNEUNAESSUND";
    // The line has 37 bytes, which gives 270271 lines and 10000027 bytes, just over ten megabytes.
    const std::size_t lines = 10'000'000 / line.size() + 1;
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        text += line;
    }
    // The umlaut and the sharp s take one extra byte each and the euro sign two, so 37 bytes are
    // 33 characters.
    const std::size_t characters = lines * (line.size() - 4); // four bytes of multibyte forms

    const auto clean = RunCli({"clean"}, text);
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    // Each line leaves 28 letters, with digits spelled out and the euro sign dropped; the one
    // extra byte is the final line break.
    EXPECT_EQ(clean.out.size(), lines * cleanedLine.size() + 1);
    EXPECT_EQ(clean.out.substr(0, cleanedLine.size() * 2), cleanedLine + cleanedLine);

    const auto blocks = RunCli({"blocks"}, text);
    ASSERT_EQ(blocks.exitCode, 0) << blocks.err;
    // Rounding up gives the number of blocks. There is one space fewer than blocks, and the final
    // line break makes up for it.
    EXPECT_EQ(blocks.out.size(), text.size() + (characters + 4) / 5 - 1 + 1);

    const auto freq = RunCli({"freq", "--json"}, text);
    ASSERT_EQ(freq.exitCode, 0) << freq.err;
    EXPECT_EQ(nlohmann::json::parse(freq.out)["charTotal"], characters);

    const auto bigrams = RunCli({"bigrams", "--json"}, text);
    ASSERT_EQ(bigrams.exitCode, 0) << bigrams.err;
    const auto places = nlohmann::json::parse(bigrams.out);
    EXPECT_EQ(places["textLength"], characters);
    EXPECT_EQ(places["places"].size(), 10u);
}

TEST(CliRobustnessTest, AnUnreadableFileIsNamedWithTheReason) {
    const std::string directory = cli_test::TemporaryDirectory();
    // A directory, a missing file and a path that treats a regular file as a directory fail for
    // three different reasons. The calls keep the German default locale of CliCall.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {directory, "Ist ein Verzeichnis"},
        {directory + "/missing.txt", "Datei oder Verzeichnis nicht gefunden"},
        {cli_test::TemporaryFile("plain.txt", "AB") + "/below", "kein Verzeichnis"},
    };
    for (const auto& [file, reason] : cases) {
        for (const auto& command : Commands) {
            // Standard input holds usable text, so the empty output checked below shows that it
            // does not stand in for the unreadable file.
            const auto run = RunCli({command, file}, "ERDBEERE");
            EXPECT_EQ(run.exitCode, 1) << file;
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("\"" + file + "\""), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        }
    }
}

TEST(CliRobustnessTest, AFailedWriteToStandardOutputExitsWithOne) {
    const std::string text(1'000'000, 'E');
    for (const OutputSink sink : {OutputSink::ClosedPipe, OutputSink::DeviceFull}) {
        for (const std::vector<std::string>& arguments :
             std::vector<std::vector<std::string>>{{"blocks"}, {"freq", "--json"}, {"--help"}}) {
            CliCall call;
            call.arguments = arguments;
            call.input = text;
            call.sink = sink;
            const auto run = RunCli(call);
            // The child inherits the ignored SIGPIPE from RunCli, so a closed pipe reaches it as a
            // failed write, as a full device does, and not as a signal.
            EXPECT_EQ(run.termSignal, 0) << arguments.front();
            EXPECT_EQ(run.exitCode, 1) << arguments.front();
            EXPECT_NE(run.err.find("Standardausgabe"), std::string::npos) << run.err;
        }
    }
}

} // namespace
