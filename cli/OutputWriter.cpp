/*
 * Collects output in a buffer and passes it to a file descriptor in large writes. Bytes enter
 * either by copying through Write or directly in the space handed out by Reserve, and Used marks
 * where the next ones go. They stay in memory until room runs short or Flush is called.
 */
#include "OutputWriter.h"

#include "CliFailure.h"
#include "ErrorReasons.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace letterstat::cli {

namespace {

constexpr std::size_t BufferBytes = std::size_t{1} << 17;

void WriteAll(int descriptor, const char* bytes, std::size_t n) {
    while (n > 0) {
        // A write may accept only part: if 4 of 10 bytes go out, the loop continues with the
        // remaining 6.
        const ssize_t written = ::write(descriptor, bytes, n);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw CliFailure("Kann nicht auf die Standardausgabe schreiben: " + ReasonOf(errno));
        }
        bytes += written;
        n -= static_cast<std::size_t>(written);
    }
}

} // namespace

OutputWriter::OutputWriter(int descriptor) : Descriptor(descriptor), Buffer(BufferBytes) {}

void OutputWriter::Write(std::string_view bytes) {
    if (bytes.size() > Buffer.size() - Used) {
        // Earlier bytes must leave first, or a large block written directly would overtake them.
        Flush();
        if (bytes.size() > Buffer.size()) {
            WriteAll(Descriptor, bytes.data(), bytes.size());
            return;
        }
    }
    std::memcpy(Buffer.data() + Used, bytes.data(), bytes.size());
    Used += bytes.size();
}

char* OutputWriter::Reserve(std::size_t n) {
    if (n > Buffer.size() - Used) {
        Flush();
        if (n > Buffer.size()) {
            // The buffer is empty after the flush, so growing it loses no pending output.
            Buffer.resize(n);
        }
    }
    return Buffer.data() + Used;
}

void OutputWriter::Flush() {
    const std::size_t n = Used;
    // Reset before writing, so that a throw does not leave the same bytes queued for a second
    // attempt.
    Used = 0;
    WriteAll(Descriptor, Buffer.data(), n);
}

} // namespace letterstat::cli
