/*
 * Runs InputReader over temporary files and records what reaches the consumer. Pieces and file
 * ends go into one list of events, so a test can check their order as well as the decoded text.
 * The texts arrive in Windows-1252 whichever encoding the files have. The failure cases catch
 * CliFailure and look at its message for the file name and the byte offset; with an invalid UTF-8
 * file they also cover that no event came before the failure.
 */
#include "cli/input/InputReader.h"
#include "cli/encoding/Encoding.h"
#include "cli/input/TextConsumer.h"
#include "cli/output/CliFailure.h"
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>

namespace letterstat::cli {
namespace {

// What the reader handed on: the pieces, and the files whose end it announced.
class Recorder final : public TextConsumer {
public:
    // A piece is never empty and may be one byte longer than PieceBytes; these checks run in each
    // test that uses the recorder.
    void OnPiece(std::string_view piece) override {
        EXPECT_FALSE(piece.empty());
        EXPECT_LE(piece.size(), InputReader::PieceBytes + 1);
        Events.push_back(std::string(piece));
        Text += piece;
    }
    // The end goes into Events but not into Text, so Text stays the plain joined content.
    void OnFileEnd(const std::string& file) override { Events.push_back("<end " + file + ">"); }

    std::vector<std::string> Events;
    std::string Text;
};

// Many pieces of UTF-8, so that umlauts, the euro sign and CR LF fall on the piece boundaries.
std::string LongUtf8Text() {
    std::string text;
    // Three rounds add 2, 5 and 3 bytes, so the pattern repeats every 10 bytes. Only whole units
    // are added, so the text ends in valid UTF-8 and is at least five bytes longer than three
    // pieces.
    for (std::size_t i = 0; text.size() < 3 * InputReader::PieceBytes + 5; ++i) {
        text += i % 3 == 0 ? "\xC3\xBC" : i % 3 == 1 ? "\xE2\x82\xAC\r\n" : "abc";
    }
    return text;
}

TEST(InputReaderTest, HandsOnTheDecodedFileInPiecesAndThenItsEnd) {
    const std::string utf8 = LongUtf8Text();
    const std::string file = cli_test::TemporaryFile("long.txt", utf8);
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Cp1252}) {
        Recorder recorder;
        InputReader({file}, encoding).Read(recorder);
        // Windows-1252 input comes through byte for byte, even though these bytes were written as
        // UTF-8.
        EXPECT_EQ(recorder.Text, encoding == Encoding::Utf8 ? DecodeUtf8(utf8).text : utf8);
        EXPECT_GT(recorder.Events.size(), 3u);
        EXPECT_EQ(recorder.Events.back(), "<end " + file + ">");
    }
}

TEST(InputReaderTest, ReadsSeveralFilesInTurn) {
    const std::string first = cli_test::TemporaryFile("first.txt", "AB");
    const std::string empty = cli_test::TemporaryFile("empty.txt", "");
    const std::string last = cli_test::TemporaryFile("last.txt", "\xC3\xA4");
    Recorder recorder;
    InputReader({first, empty, last}, Encoding::Utf8).Read(recorder);
    // The empty file has an end but no piece, and the two UTF-8 bytes of ä arrive as the single
    // byte E4.
    const std::vector<std::string> expected = {"AB", "<end " + first + ">", "<end " + empty + ">",
                                               "\xE4", "<end " + last + ">"};
    EXPECT_EQ(recorder.Events, expected);
}

TEST(InputReaderTest, InvalidUtf8InAnyRegularFileStopsTheReadBeforeTheFirstPiece) {
    const std::string good = cli_test::TemporaryFile("good.txt", LongUtf8Text());
    const std::string bad = cli_test::TemporaryFile("bad.txt", LongUtf8Text() + "\xFF");
    Recorder recorder;
    try {
        InputReader({good, bad}, Encoding::Utf8).Read(recorder);
        FAIL() << "no failure";
    } catch (const CliFailure& failure) {
        const std::string message = failure.what();
        EXPECT_NE(message.find("\"" + bad + "\""), std::string::npos) << message;
        // The offset counts from 0, so the bad byte's offset equals the length of the valid text
        // before it. The space after the number keeps a longer number from matching.
        EXPECT_NE(message.find("Byte-Offset " + std::to_string(LongUtf8Text().size()) + " "),
                  std::string::npos)
            << message;
    }
    // The first file is valid, yet not even its pieces were handed on.
    EXPECT_TRUE(recorder.Events.empty());
}

TEST(InputReaderTest, AFileThatCannotBeOpenedIsNamed) {
    const std::string missing = cli_test::TemporaryDirectory() + "/missing.txt";
    Recorder recorder;
    try {
        InputReader({missing}, Encoding::Cp1252).Read(recorder);
        FAIL() << "no failure";
    } catch (const CliFailure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Kann \"" + missing + "\" nicht lesen: Datei oder Verzeichnis nicht gefunden");
    }
}

TEST(InputReaderTest, DropsAByteOrderMarkAtTheStartOfEachUtf8File) {
    // The literals are split after \xBF because A, B and C are hex digits and would extend the
    // escape.
    const std::string first = cli_test::TemporaryFile("first.txt", "\xEF\xBB\xBF"
                                                                   "AB");
    const std::string second = cli_test::TemporaryFile("second.txt", "\xEF\xBB\xBF"
                                                                     "C\xEF\xBB\xBF");
    Recorder utf8;
    InputReader({first, second}, Encoding::Utf8).Read(utf8);
    // Only the mark at the start of a file is dropped. The one after C is an ordinary character
    // without a Windows-1252 form and becomes a question mark.
    EXPECT_EQ(utf8.Text, "ABC?");
    Recorder cp1252;
    InputReader({first, second}, Encoding::Cp1252).Read(cp1252);
    // Read as Windows-1252, the three bytes are ordinary characters and stay, at the start too.
    EXPECT_EQ(cp1252.Text, "\xEF\xBB\xBF"
                           "AB\xEF\xBB\xBF"
                           "C\xEF\xBB\xBF");
}

// The offset counts the bytes of a dropped mark; a name that is not UTF-8 is shown escaped.
TEST(InputReaderTest, TheInvalidUtf8MessageCountsTheMarkAndEscapesTheName) {
    const std::string good = cli_test::TemporaryFile("good.txt", "AB");
    const std::string bad = cli_test::TemporaryFile("b\xE4"
                                                    "d.txt",
                                                    "\xEF\xBB\xBF"
                                                    "A\xFF");
    Recorder recorder;
    try {
        InputReader({good, bad}, Encoding::Utf8).Read(recorder);
        FAIL() << "no failure";
    } catch (const CliFailure& failure) {
        const std::string message = failure.what();
        EXPECT_NE(message.find("b\\xE4d.txt\" ist kein gültiges UTF-8"), std::string::npos)
            << message;
        // The mark takes offsets 0 to 2 and the A offset 3, so the invalid byte is at 4.
        EXPECT_NE(message.find("Byte-Offset 4 "), std::string::npos) << message;
    }
}

} // namespace
} // namespace letterstat::cli
