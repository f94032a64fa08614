/*
 * Puts the tool under hard conditions: random and NUL bytes, ten megabytes of text, unreadable
 * inputs, failing outputs and pipes that are not ready. Each test describes the child process in a
 * call, with its input source and output sink, and judges it by exit status, ending signal and
 * both output streams. The rule throughout is that a failure ends in an exit status of the tool's
 * own choosing, not in a signal. Apart from a reader that goes away, which is met with silence, a
 * failure also gives a message in German.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using cli_test::CliCall;
using cli_test::CliResult;
using cli_test::InputSource;
using cli_test::OutputSink;
using cli_test::RunCli;

namespace {

// The tests that loop over this list run each of these commands both on standard input and on a
// named file, so a new entry has to accept both.
const std::vector<std::string> Commands = {"clean", "freq", "blocks", "bigrams"};

// Exit status 1 comes with a message and nothing on standard output.
void ExpectEndedSoundly(const CliResult& run, const std::string& what) {
    // A crash shows up as a signal, which is why the signal is checked apart from the exit status.
    EXPECT_EQ(run.termSignal, 0) << what;
    // ASSERT leaves only this function, so the caller goes on with its next run.
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << what << ": " << run.exitCode;
    if (run.exitCode == 1) {
        EXPECT_EQ(run.out, "") << what;
        EXPECT_NE(run.err, "") << what;
    } else {
        EXPECT_EQ(run.err, "") << what;
    }
}

TEST(CliRobustnessTest, RandomBytesNeverCrashAnyCommand) {
    // With a fixed seed a failing round can be run again; the round number in the message tells
    // which input it was.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 24; ++round) {
        // The length may be 0, so empty input can be among the rounds.
        std::string input(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : input) {
            c = static_cast<char>(byte(random));
        }
        for (const auto& command : Commands) {
            for (const char* encoding : {"utf-8", "cp1252"}) {
                std::vector<std::string> arguments{command, "--encoding", encoding};
                // Odd rounds ask for JSON, even ones for the text form, so both writers meet
                // random bytes.
                if (round % 2 == 1) {
                    arguments.push_back("--json");
                }
                const auto run = RunCli(arguments, input);
                ExpectEndedSoundly(run,
                                   command + " " + encoding + " round " + std::to_string(round));
                // In UTF-8 random bytes may be malformed and end with 1. In Windows-1252 no byte
                // sequence may be refused, so only empty input can fail there.
                if (std::string(encoding) == "cp1252" && !input.empty()) {
                    EXPECT_EQ(run.exitCode, 0) << command << " round " << round;
                }
            }
        }
    }
}

TEST(CliRobustnessTest, NulBytesAreOrdinaryCharacters) {
    // The length is given because the constructor would otherwise stop at the first NUL and keep
    // only the A.
    const std::string input("A\0B\0\0C", 6);
    // The first block takes five characters, three of them NUL; then come a space, the C and a
    // newline, 8 bytes in all.
    EXPECT_EQ(RunCli({"blocks"}, input).out, std::string("A\0B\0\0 C\n", 8));
    EXPECT_EQ(RunCli({"clean"}, input).out, "ABC\n");
    const auto json = nlohmann::json::parse(RunCli({"freq", "--json"}, input).out);
    EXPECT_EQ(json["charTotal"], 6);
    EXPECT_EQ(json["counts"]["A"], 1);
    const auto bigrams = RunCli({"bigrams"}, input);
    EXPECT_EQ(bigrams.exitCode, 0);
    // The pairs are A NUL, NUL B, B NUL, NUL NUL and NUL C, each once, so B NUL is the third. The
    // text form writes the NUL as a visible escape.
    EXPECT_NE(bigrams.out.find(" 3. B\\x00   1\n"), std::string::npos) << bigrams.out;
}

TEST(CliRobustnessTest, TenMegabytesGoThroughEveryCommand) {
    const std::string line = "Die Ziffern 0 bis 9, \xC3\xA4, \xC3\x9F und \xE2\x82\xAC.\n";
    // Digits are spelled out, the umlaut and the sharp s become two letters each, and the euro
    // sign and punctuation drop out. That makes 28 letters from 37 bytes.
    const std::string cleanedLine = "DIEZIFFERNNULLBISNEUNAESSUND";
    // The division rounds down, so one more line carries the text past ten million bytes: 270271
    // lines of 37 bytes are 10000027.
    const std::size_t lines = 10'000'000 / line.size() + 1;
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        text += line;
    }
    // The umlaut and the sharp s have one byte more than they have characters, the euro sign two,
    // so a line counts 33 characters.
    const std::size_t characters = lines * (line.size() - 4); // four bytes of multibyte forms

    const auto clean = RunCli({"clean"}, text);
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_EQ(clean.out.size(), lines * cleanedLine.size() + 1);
    EXPECT_EQ(clean.out.substr(0, cleanedLine.size() * 2), cleanedLine + cleanedLine);

    const auto blocks = RunCli({"blocks"}, text);
    ASSERT_EQ(blocks.exitCode, 0) << blocks.err;
    // All bytes of the text stay, line breaks included. Added are one space between neighbouring
    // blocks of five characters, with the number of blocks rounded up, and a final newline.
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
    // The third path goes on below a regular file, which the system reports differently from a
    // missing name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {directory, "Ist ein Verzeichnis"},
        {directory + "/missing.txt", "Datei oder Verzeichnis nicht gefunden"},
        {cli_test::TemporaryFile("plain.txt", "AB") + "/below", "kein Verzeichnis"},
    };
    for (const auto& [file, reason] : cases) {
        for (const auto& command : Commands) {
            // Standard input holds good text here, so a command that fell back to it would give
            // itself away by its output.
            const auto run = RunCli({command, file}, "ERDBEERE");
            EXPECT_EQ(run.exitCode, 1) << file;
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("\"" + file + "\""), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        }
    }
}

// A full device or a standard output that is not open ends the run with 1 and the reason.
TEST(CliRobustnessTest, AFailedWriteToStandardOutputExitsWithOne) {
    // blocks writes more than a megabyte of this, freq and the help text far less, so the failure
    // must be noticed for long and for short output.
    const std::string text(1'000'000, 'E');
    const std::vector<std::pair<OutputSink, std::string>> sinks = {
        {OutputSink::DeviceFull, "Kein Platz mehr auf dem Gerät"},
        {OutputSink::Closed, "Nicht geöffnet"},
    };
    for (const auto& [sink, reason] : sinks) {
        for (const std::vector<std::string>& arguments :
             std::vector<std::vector<std::string>>{{"blocks"}, {"freq", "--json"}, {"--help"}}) {
            CliCall call;
            call.arguments = arguments;
            call.input = text;
            call.sink = sink;
            const auto run = RunCli(call);
            EXPECT_EQ(run.termSignal, 0) << arguments.front();
            EXPECT_EQ(run.exitCode, 1) << arguments.front();
            EXPECT_EQ(run.err,
                      "letterstat-cli: Kann nicht auf die Standardausgabe schreiben: " + reason +
                          (sink == OutputSink::Closed ? " (oder nicht für diesen Zugriff geöffnet)"
                                                      : "") +
                          "\n");
        }
    }
}

// As `letterstat-cli clean big.txt | head`: no message, the status of a tool ended by SIGPIPE.
TEST(CliRobustnessTest, AReaderThatGoesAwayEndsTheRunQuietlyWith141) {
    // The text is far larger than a pipe usually holds, so the tool is still writing when the
    // reader leaves.
    const std::string text(4'000'000, 'E');
    const std::vector<std::pair<OutputSink, std::vector<std::string>>> calls = {
        {OutputSink::ClosedPipe, {"blocks"}},
        {OutputSink::ClosedPipe, {"freq", "--json"}},
        {OutputSink::ClosedPipe, {"--help"}},
        {OutputSink::ReaderLeaves, {"clean"}},
        {OutputSink::ReaderLeaves, {"blocks", "--json"}},
    };
    for (const auto& [sink, arguments] : calls) {
        CliCall call;
        call.arguments = arguments;
        call.input = text;
        call.sink = sink;
        const auto run = RunCli(call);
        // 141 is 128 plus 13, the number of SIGPIPE. The tool has to exit with that status itself;
        // being killed by the signal would show here.
        EXPECT_EQ(run.termSignal, 0) << arguments.front();
        EXPECT_EQ(run.exitCode, 141) << arguments.front() << run.err;
        EXPECT_EQ(run.err, "") << arguments.front();
    }
}

TEST(CliRobustnessTest, AnInputThatCannotBeReadGivesAGermanReason) {
    const std::string socketPath = cli_test::TemporaryDirectory() + "/socket";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave one byte free: copy adds no terminator, and the zeroed structure
    // supplies it.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding creates the socket in the file system. Opening such a path as a file fails, which is
    // the error wanted below.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const auto& command : Commands) {
        CliCall closed;
        closed.arguments = {command};
        closed.source = InputSource::Closed;
        const auto closedRun = RunCli(closed);
        EXPECT_EQ(closedRun.exitCode, 1) << command;
        EXPECT_EQ(closedRun.err, "letterstat-cli: Kann die Standardeingabe nicht lesen: Nicht "
                                 "geöffnet (oder nicht für diesen Zugriff geöffnet)\n");

        const auto socketRun = RunCli({command, socketPath});
        EXPECT_EQ(socketRun.exitCode, 1) << command;
        EXPECT_EQ(socketRun.err, "letterstat-cli: Kann \"" + socketPath +
                                     "\" nicht lesen: Gerät oder Adresse nicht vorhanden (etwa "
                                     "ein Socket)\n");
    }
    ::close(listener);
}

// The harness writes the input and reads the output only after a pause, so that the input is
// empty and the output full when the tool first tries them.
TEST(CliRobustnessTest, NonBlockingStandardInputAndOutputAreWaitedOn) {
    // A million letters exceed the usual capacity of a pipe, so reading and writing need several
    // turns; the short word covers the case that fits at once.
    const std::string large(1'000'000, 'e');
    const std::vector<std::pair<InputSource, OutputSink>> ends = {
        {InputSource::NonBlockingPipe, OutputSink::Pipe},
        {InputSource::Pipe, OutputSink::NonBlockingPipe},
        {InputSource::NonBlockingPipe, OutputSink::NonBlockingPipe},
    };
    for (const auto& [source, sink] : ends) {
        for (const std::string& input : {std::string("Erdbeere"), large}) {
            CliCall call;
            call.arguments = {"clean"};
            call.input = input;
            call.source = source;
            call.sink = sink;
            call.pauseMilliseconds = 300;
            const auto run = RunCli(call);
            // Finding no data yet, or no room yet, must count neither as the end of input nor as
            // an error: the output has to be complete and the error stream empty.
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            std::string expected(input.size(), 'E');
            if (input.size() < large.size()) {
                expected = "ERDBEERE";
            }
            EXPECT_EQ(run.out, expected + "\n");
        }
    }
}

} // namespace
