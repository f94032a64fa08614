/*
 * Feeds Windows-1252 text through a CleanedOutput into a result file and compares that file with
 * the same text cleaned in one go by CleanPiece. The fixture sets the file's path before a test
 * builds its ResultTarget from the context. Each test then hands over pieces, announces the end of
 * each file and calls Finish before it reads the result back. One test checks the counts over
 * uneven pieces, the other a step that changes the letters in place.
 */
#include "cli/input/CleanedOutput.h"
#include "cli/input/InputReader.h"
#include "cli/output/ResultTarget.h"
#include "cli/output/StdoutWriter.h"
#include "engine/text/TextCleaning.h"
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace letterstat::cli {
namespace {

// Windows-1252 text with umlauts, ß and digits, long enough for several chunks of cleaning.
std::string MixedText(std::size_t length) {
    // The literal is split after \xF6 because the d and e that follow are hex digits and would be
    // read as part of the escape.
    const std::string unit = "S\xFC\xDF 12 abc! \xC4rger, 7 \xF6"
                             "de Zeit.\n";
    std::string text;
    while (text.size() < length) {
        text += unit;
    }
    // One byte is one character here, so the cut may fall anywhere without splitting an umlaut.
    return text.substr(0, length);
}

// The room is sized for the longest result, since cleaning can lengthen a text, and is then cut to
// the number of letters that CleanPiece returns.
std::string CleanedWhole(std::string_view text) {
    std::string room(CleanedCapacity(text.size()), '\0');
    room.resize(CleanPiece(text, room.data()));
    return room;
}

std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A result target on a file of its own, with standard output on /dev/null.
class CleanedOutputTest : public ::testing::Test {
protected:
    CleanedOutputTest()
        : Null(::open("/dev/null", O_WRONLY | O_CLOEXEC)), Output(Null),
          Input({}, Encoding::Utf8), Context{Settings, Input, Output} {
        Settings.outputFile = cli_test::TemporaryDirectory() + "/cleaned.txt";
    }
    ~CleanedOutputTest() override { ::close(Null); }

    // Declared first because Output is built on this descriptor and members are initialised in
    // order of declaration; the destructor closes it.
    int Null;
    Options Settings;
    StdoutWriter Output;
    InputReader Input;
    CommandContext Context;
};

TEST_F(CleanedOutputTest, WritesTheCleanedTextOfThePiecesAsOne) {
    const std::string text = MixedText(3 * 4096 + 700);
    ResultTarget target(Context);
    CleanedOutput cleaned(target);
    // The pieces grow as 1, 4, 13, 40, 121, 364, 1093 and 3280 bytes, 4916 together; the ninth
    // asks for 9841 and substr cuts it to the 8072 that are left of 12,988.
    for (std::size_t done = 0, piece = 1; done < text.size();
         done += piece, piece = piece * 3 + 1) {
        cleaned.OnPiece(std::string_view(text).substr(done, piece));
    }
    cleaned.OnFileEnd("-");
    target.Finish();
    const std::string expected = CleanedWhole(text);
    EXPECT_EQ(Contents(*Settings.outputFile), expected);
    EXPECT_EQ(cleaned.CharactersRead(), text.size());
    EXPECT_EQ(cleaned.LettersWritten(), expected.size());
    EXPECT_TRUE(cleaned.WritesWhileReading());
}

// The step sees capitals only, and what it makes of them in place is what goes out; each file's
// end is told once.
TEST_F(CleanedOutputTest, TheStepWorksOnTheLettersWhereTheyAreWritten) {
    const std::string first = MixedText(10'000);
    const std::string second = MixedText(300);
    ResultTarget target(Context);
    int ends = 0;
    bool capitalsOnly = true;
    CleanedOutput shifted(target,
                          {.onLetters =
                               [&](char* letters, std::size_t n) {
                                   for (std::size_t i = 0; i < n; ++i) {
                                       capitalsOnly &= letters[i] >= 'A' && letters[i] <= 'Z';
                                       letters[i] = letters[i] == 'Z' ? 'A' : letters[i] + 1;
                                   }
                               },
                           .onFileEnd = [&] { ++ends; },
                           .writesWhileReading = false});
    shifted.OnPiece(first);
    shifted.OnFileEnd("a.txt");
    shifted.OnPiece(second);
    shifted.OnFileEnd("b.txt");
    target.Finish();
    // The files are cleaned one by one and joined, with nothing between them in the output.
    std::string expected = CleanedWhole(first) + CleanedWhole(second);
    for (char& c : expected) {
        c = c == 'Z' ? 'A' : static_cast<char>(c + 1);
    }
    EXPECT_TRUE(capitalsOnly);
    EXPECT_EQ(Contents(*Settings.outputFile), expected);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(shifted.WritesWhileReading());
}

} // namespace
} // namespace letterstat::cli
