/*
 * Checks the cleaning of Windows-1252 bytes to capitals: letters are raised, umlauts and ß become
 * two letters, digits become German words, and other bytes are dropped. NormalizeText does this
 * for a whole text and keeps the result with its length and scan position in an AnalysisState,
 * where it is compared with a literal loop. CleanPiece writes one piece into room sized by
 * CleanedCapacity and returns the number of letters, so joined pieces must equal the text cleaned
 * at once. The last test sets the kernel in use against the portable one.
 */
#include "engine/text/TextCleaning.h"

#include "engine/kernels/Kernels.h"
#include "tests/literal/LiteralTextCleaning.h"
#include "tests/support/Pieces.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

struct CleaningCase {
    std::string_view Input;
    std::string_view Cleaned;
};

void ExpectSameState(const AnalysisState& engine, const AnalysisState& reference,
                     std::string_view input) {
    // Many inputs here are unprintable bytes, so the trace adds the escaped text to a failure of
    // the checks that follow.
    SCOPED_TRACE(::testing::PrintToString(Text(input)));
    EXPECT_EQ(engine.WorkText, reference.WorkText);
    EXPECT_EQ(engine.CleanedText, reference.CleanedText);
    EXPECT_EQ(engine.TextLength, reference.TextLength);
    EXPECT_EQ(engine.ScanPos, reference.ScanPos);
}

// Each side works on its own fresh state. The returned reference is also checked against the
// CleanedText of the engine's state.
void ExpectLikeReference(std::string_view input) {
    AnalysisState engine;
    AnalysisState reference;
    const Text& cleaned = NormalizeText(engine, input);
    literal::NormalizeText(reference, input);
    EXPECT_EQ(cleaned, engine.CleanedText);
    ExpectSameState(engine, reference, input);
}

TEST(TextCleaningTest, CleansTheDescribedExamples) {
    // Digits are read one by one, so 12 becomes EINSZWEI. Accented letters other than the umlauts
    // and ß are dropped, not reduced to their base letter.
    const CleaningCase cases[] = {
        {"a 7\xFC.", "ASIEBENUE"},
        {"S\xFC\xDF & 12 \xC4pfel!", "SUESSEINSZWEIAEPFEL"},
        {"!!", ""},
        {"..5", "FUENF"},
        {"x9", "XNEUN"},
        {"\xC4\xE4\xD6\xF6\xDC\xFC\xDF", "AEAEOEOEUEUESS"},
        {"Zwei Zeilen\r\nmit Text\r\n", "ZWEIZEILENMITTEXT"},
        {"0123456789", "NULLEINSZWEIDREIVIERFUENFSECHSSIEBENACHTNEUN"},
        {"\xE9\xFF\x80\x9F\xC0\xDD\x01\x7F", ""},
        {"[`]{~}@", ""},
        {"", ""},
    };
    for (const auto& [input, cleaned] : cases) {
        AnalysisState state;
        EXPECT_EQ(NormalizeText(state, input), cleaned) << input;
        EXPECT_EQ(state.WorkText, cleaned);
        EXPECT_EQ(state.CleanedText, cleaned);
        EXPECT_EQ(state.TextLength, cleaned.size());
        // The scan position ends one past the length, so it is 1 for a text that cleans to
        // nothing.
        EXPECT_EQ(state.ScanPos, cleaned.size() + 1);
    }
}

TEST(TextCleaningTest, LeavesTheCountersAndTheBaseAlone) {
    AnalysisState state;
    // 7 and 99 are markers: cleaning may write the text fields of the state but must leave these
    // counters as they are.
    state.LetterCounts.fill(7);
    state.CharTotal = 99;
    NormalizeText(state, "abc");
    EXPECT_EQ(state.CharTotal, 99u);
    for (const Number count : state.LetterCounts) {
        EXPECT_EQ(count, 7u);
    }
}

TEST(TextCleaningTest, CleaningACleanedTextChangesNothing) {
    AnalysisState state;
    // The result is copied, since the next call overwrites the text in the state. The literal is
    // split after \xDF because the following e is a hex digit and would be read as part of the
    // escape.
    const Text cleaned = NormalizeText(state, "Gr\xFC\xDF"
                                              "e aus 2024, \xD6sterreich!");
    EXPECT_EQ(NormalizeText(state, cleaned), cleaned);
}

TEST(TextCleaningTest, CleansTheStatesOwnTexts) {
    AnalysisState state;
    state.WorkText = "a1 \xFC";
    // The input is a view into the very state that the call overwrites, first WorkText and then
    // CleanedText, so it must be read in full before its storage is replaced.
    EXPECT_EQ(NormalizeText(state, state.WorkText), "AEINSUE");
    EXPECT_EQ(NormalizeText(state, state.CleanedText), "AEINSUE");
    EXPECT_EQ(state.WorkText, "AEINSUE");
}

TEST(TextCleaningTest, CountsLengthsBeyondSixteenBits) {
    AnalysisState state;
    const Text input(70000, '9');
    const Text& cleaned = NormalizeText(state, input);
    // Each 9 becomes the four letters of NEUN: 70000 · 4 = 280000. A length kept in 16 bits would
    // wrap to 17856.
    EXPECT_EQ(cleaned.size(), 280000u);
    EXPECT_EQ(cleaned.substr(0, 8), "NEUNNEUN");
    EXPECT_EQ(state.TextLength, 280000u);
    EXPECT_EQ(state.ScanPos, 280001u);
}

TEST(TextCleaningTest, MatchesTheLoopOnEveryTextOfOneOrTwoBytes) {
    for (int first = 0; first < 256; ++first) {
        // Building the text from a count and a byte keeps a zero byte as content; a C string would
        // end there.
        ExpectLikeReference(Text(1, static_cast<char>(first)));
        for (int second = 0; second < 256; ++second) {
            ExpectLikeReference(Text{static_cast<char>(first), static_cast<char>(second)});
        }
    }
}

TEST(TextCleaningTest, MatchesTheLoopOnRandomTexts) {
    testing::RandomTexts random(0x5EED'C1EA);
    for (const std::string_view alphabet : {testing::AllBytes, testing::CleaningBytes}) {
        for (std::size_t length = 1; length <= 300; ++length) {
            ExpectLikeReference(random.Make(length, alphabet));
        }
    }
    ExpectLikeReference(random.Make(4096, testing::CleaningBytes));
    // Here the input itself is longer than 65535 bytes, as well as its cleaned form.
    ExpectLikeReference(random.Make(66000, testing::MostlyLetters));
}

// Cutting at a digit or an umlaut, whose word is written whole by the piece that holds the byte.
TEST(TextCleaningTest, PiecesCleanToThePiecesOfTheCleanedText) {
    testing::RandomTexts random(0xC1EA);
    for (std::size_t length = 1; length <= 40; ++length) {
        const Text text = random.Make(length, testing::CleaningBytes);
        AnalysisState reference;
        const Text expected = literal::NormalizeText(reference, text);
        for (const testing::Cutting& pieces : testing::CuttingsOf(text, random)) {
            Text out;
            for (const std::string_view piece : pieces) {
                // Each piece gets fresh room and the call takes no state, so the output depends on
                // nothing but the bytes of the piece. CleanPiece runs before append is entered, so
                // the room is filled by the time it is copied.
                Text room(CleanedCapacity(piece.size()), '\0');
                out.append(room.data(), CleanPiece(piece, room.data()));
            }
            ASSERT_EQ(out, expected) << ::testing::PrintToString(text);
        }
    }
}

// The kernel of the level in use (the test runs once per level), against the portable table loop:
// lengths across the vector widths, every byte value, and each text cut at every offset, so that
// each vector boundary and tail is met. Texts without digits take the kernels' paths for vectors
// whose bytes turn into two letters at most; the sevens write the longest word for every byte and
// so fill the whole room. About 11 MB in all.
TEST(TextCleaningTest, TheKernelInUseCleansLikeTheTableLoop) {
    constexpr std::string_view NoDigits = "aZz .\r\n\xC4\xE4\xD6\xF6\xDC\xFC\xDF\xE9\xFF\x9A";
    // Calls the portable kernel by name, so the expected text does not depend on the level that
    // CleanPiece uses.
    const auto plain = [](std::string_view text) {
        Text room(CleanedCapacity(text.size()), '\0');
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        room.resize(kernels::portable::CleanBytes(bytes, text.size(), room.data()));
        return room;
    };
    const auto clean = [](std::string_view text) {
        Text room(CleanedCapacity(text.size()), '\0');
        // The room starts at the largest size the bytes could need and is then cut down to the
        // letters written.
        room.resize(CleanPiece(text, room.data()));
        return room;
    };
    testing::RandomTexts random(0xC1EA'4E15);
    for (const std::string_view alphabet :
         {testing::AllBytes, testing::CleaningBytes, NoDigits, std::string_view("7")}) {
        // With the sevens, a text of 200 bytes becomes 1200 letters, six for each SIEBEN.
        for (std::size_t length = 0; length <= 200; ++length) {
            const Text text = random.Make(length, alphabet);
            const Text expected = plain(text);
            // Cuts at 0 and at the full length are included, so one half is empty there and must
            // add nothing.
            for (std::size_t cut = 0; cut <= length; ++cut) {
                const std::string_view view(text);
                ASSERT_EQ(clean(view.substr(0, cut)) + clean(view.substr(cut)), expected)
                    << ::testing::PrintToString(text) << " cut at " << cut;
            }
        }
    }
}

} // namespace
} // namespace letterstat
