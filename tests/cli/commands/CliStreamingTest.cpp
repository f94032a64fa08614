/*
 * Checks what text commands have written by the time they meet an invalid byte, and that a file
 * and a pipe give the same output. A regular file, named or attached as standard input, must be
 * refused before any output; from a pipe a partial result may remain. The tests share one
 * generated text whose only invalid byte is its last.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>

using cli_test::CliCall;
using cli_test::RunCli;

namespace {

const std::vector<std::string> Commands = {"clean", "freq", "blocks", "bigrams"};

// Far more than the output buffer holds, so that clean and blocks would have written much of it
// before they reach the invalid byte at the end.
std::string ValidThenInvalid() {
    std::string text;
    while (text.size() < 600'000) {
        // One round is 26 bytes, so the loop ends after 23077 rounds with 600002 bytes. The
        // literal is split because the e after \x9F would be read as one more hex digit.
        text += "Gr\xC3\xBC\xC3\x9F"
                "e aus K\xC3\xB6ln, 2024.\r\n";
    }
    // A lead byte with nothing after it, at offset 600002 counted from 0.
    return text + "\xC3";
}

std::string OffsetText(std::size_t offset) {
    return "Byte-Offset " + std::to_string(offset) + " (ab 0 gez";
}

TEST(CliStreamingTest, AnInvalidRegularFileWritesNothingToStandardOutput) {
    const std::string input = ValidThenInvalid();
    const std::string file = cli_test::TemporaryFile("invalid.txt", input);
    for (const auto& command : Commands) {
        for (const bool asStandardInput : {false, true}) {
            CliCall call;
            call.arguments = {command};
            if (asStandardInput) {
                call.inputFile = file;
            } else {
                call.arguments.push_back(file);
            }
            const auto run = RunCli(call);
            EXPECT_EQ(run.exitCode, 1) << command;
            EXPECT_EQ(run.out.size(), 0u) << command;
            EXPECT_NE(run.err.find(OffsetText(input.size() - 1)), std::string::npos) << run.err;
        }
    }
}

TEST(CliStreamingTest, FromAPipeOutputMayStopBeforeTheInvalidByte) {
    const std::string input = ValidThenInvalid();
    const std::string valid = input.substr(0, input.size() - 1);
    for (const auto& command : {"clean", "blocks"}) {
        const auto complete = RunCli({command}, valid);
        ASSERT_EQ(complete.exitCode, 0) << complete.err;
        const auto run = RunCli({command}, input);
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_NE(run.err.find(OffsetText(input.size() - 1)), std::string::npos) << run.err;
        // What came out must be a proper prefix of the complete output; an empty one passes too.
        EXPECT_LT(run.out.size(), complete.out.size());
        EXPECT_EQ(run.out, complete.out.substr(0, run.out.size())) << command;
    }
}

TEST(CliStreamingTest, AFileGivesWhatTheSameBytesGiveFromAPipe) {
    // The cut drops the invalid byte: 400003 = 15384 * 26 + 19 ends behind a space, not inside an
    // umlaut.
    const std::string input = ValidThenInvalid().substr(0, 400'003);
    const std::string file = cli_test::TemporaryFile("valid.txt", input);
    for (const auto& command : Commands) {
        for (const std::vector<std::string>& options :
             std::vector<std::vector<std::string>>{{}, {"--json"}, {"--encoding", "cp1252"}}) {
            std::vector<std::string> arguments{command};
            arguments.insert(arguments.end(), options.begin(), options.end());
            const auto piped = RunCli(arguments, input);
            // Added only after the piped run, which must not see a file argument.
            arguments.push_back(file);
            const auto read = RunCli(arguments);
            EXPECT_EQ(read.exitCode, 0) << read.err;
            EXPECT_EQ(read.out, piped.out) << command;
        }
    }
}

} // namespace
