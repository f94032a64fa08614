#include "cli/input/CleanedLetterFeed.h"
#include "cli/encoding/Encoding.h"
#include "cli/input/InputReader.h"
#include "cli/output/CliFailure.h"
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>

namespace letterstat::cli {
namespace {

// Counters see the letters of the files before an invalid one, as nothing is written before the
// input has ended; a sink that writes as they come sees none, as the files are checked first.
TEST(CleanedLetterFeedTest, OnlyAWritingSinkHasTheFilesCheckedBeforeTheFirstLetter) {
    const std::string good = cli_test::TemporaryFile("good.txt", "Äpfel 3\n");
    const std::string bad = cli_test::TemporaryFile("bad.txt", "ab\xFF");
    for (const bool writes : {false, true}) {
        std::string letters;
        int texts = 0;
        CleanedLetterFeed feed({LetterSink{[&](std::string_view piece) { letters += piece; },
                                           [&] { ++texts; }, writes}});
        EXPECT_EQ(feed.WritesWhileReading(), writes);
        EXPECT_THROW(InputReader({good, bad}, Encoding::Utf8).Read(feed), CliFailure);
        EXPECT_EQ(letters, writes ? "" : "AEPFELDREIAB") << "writes " << writes;
        EXPECT_EQ(texts, writes ? 0 : 1);
    }
}

// A lone column tally is cleaned into directly: the same counts, columns and coincidences as a
// tally handed the cleaned letters, over files of several chunks each, and the same opening.
TEST(CleanedLetterFeedTest, ALoneTallyCleanedIntoCountsAsOneHandedTheLetters) {
    std::string long_text;
    for (int i = 0; i < 900; ++i) {
        long_text += "Größe " + std::to_string(i) + " über Äpfel, ";
    }
    const std::vector<std::string> files = {
        cli_test::TemporaryFile("eins.txt", long_text),
        cli_test::TemporaryFile("zwei.txt", "Maß und Ziel\n"),
        cli_test::TemporaryFile("drei.txt", long_text.substr(7))};
    LetterTally direct;
    CleanedLetterFeed feed({SinkOf(direct)}, 30);
    InputReader(files, Encoding::Utf8).Read(feed);

    LetterTally handed;
    std::string letters;
    CleanedLetterFeed reference({LetterSink{[&](std::string_view piece) {
                                                handed.AddLetters(piece);
                                                letters += piece;
                                            },
                                            [&] { handed.EndText(); }}},
                                30);
    InputReader(files, Encoding::Utf8).Read(reference);

    ASSERT_GT(letters.size(), 3 * CleaningChunkBytes);
    EXPECT_EQ(feed.Opening(), reference.Opening());
    EXPECT_EQ(feed.Opening(), letters.substr(0, 30));
    EXPECT_EQ(direct.Letters(), handed.Letters());
    EXPECT_EQ(direct.Autocorrelation(), handed.Autocorrelation());
    for (int period = 1; period <= MaxPeriod; ++period) {
        EXPECT_EQ(direct.ColumnCounts(period), handed.ColumnCounts(period)) << "period " << period;
    }
}

} // namespace
} // namespace letterstat::cli
