/*
 * Drives StdoutWriter against descriptors that refuse data and checks which exception reports it.
 * A full device must give a CliFailure with the German reason, and a pipe without a reader must
 * give BrokenPipe.
 */
#include "cli/output/StdoutWriter.h"
#include "cli/output/BrokenPipe.h"
#include "cli/output/CliFailure.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace letterstat::cli {
namespace {

// The writer's first write goes out when its buffer is full, and must fail there, in the middle.
TEST(StdoutWriterTest, AFailedWriteThrowsAtOnceWithTheReason) {
    // On Linux every write to this device fails with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    StdoutWriter output(full);
    const std::string piece(1000, 'E');
    std::size_t written = 0;
    try {
        for (; written < 10'000'000; written += piece.size()) {
            output.Write(piece);
        }
        FAIL() << "no failure";
    } catch (const CliFailure& failure) {
        EXPECT_STREQ(failure.what(), "Kann nicht auf die Standardausgabe schreiben: Kein Platz "
                                     "mehr auf dem Gerät");
    }
    // A throwing Write skips the increment, so this counts only the bytes accepted before the
    // failure.
    EXPECT_LT(written, 1'000'000u);
    ::close(full);
}

TEST(StdoutWriterTest, AReaderThatHasGoneAwayIsABrokenPipe) {
    // With the default action the signal would end the test process before write could return
    // EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    std::array<int, 2> ends{};
    ASSERT_EQ(::pipe2(ends.data(), O_CLOEXEC), 0);
    ::close(ends[0]);
    StdoutWriter output(ends[1]);
    // Write must accept these eight bytes without throwing; the error is due at Flush.
    output.Write("ERDBEERE");
    EXPECT_THROW(output.Flush(), BrokenPipe);
    ::close(ends[1]);
}

} // namespace
} // namespace letterstat::cli
