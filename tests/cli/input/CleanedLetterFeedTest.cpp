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

} // namespace
} // namespace letterstat::cli
