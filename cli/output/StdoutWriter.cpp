/*
 * Collects output in one buffer and passes it to the descriptor when space runs out or Flush is
 * called. Write copies bytes in, while Reserve and Commit let the caller fill the buffer directly.
 * The first Used bytes are the ones still to be written, and both paths keep them in order.
 * Nothing is flushed on destruction, so the last Flush is up to the owner.
 */
#include "cli/output/StdoutWriter.h"

#include "cli/input/WaitForDescriptor.h"
#include "cli/output/BrokenPipe.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ErrorReasons.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace letterstat::cli {

namespace {

constexpr std::size_t BufferBytes = std::size_t{1} << 17;

void WriteAll(int descriptor, const char* bytes, std::size_t n) {
    while (n > 0) {
        const ssize_t written = ::write(descriptor, bytes, n);
        if (written < 0) {
            int error = errno;
            if (error == EINTR) {
                continue;
            }
            // A wait that returns 0 leads to another try; any other result replaces the error and
            // is judged by the lines below.
            if ((error == EAGAIN || error == EWOULDBLOCK) &&
                (error = WaitForDescriptor(descriptor, true)) == 0) {
                continue;
            }
            if (error == EPIPE) {
                throw BrokenPipe();
            }
            throw CliFailure("Kann nicht auf die Standardausgabe schreiben: " + ReasonOf(error));
        }
        // write may take only a part, so the rest goes into the next round.
        bytes += written;
        n -= static_cast<std::size_t>(written);
    }
}

} // namespace

StdoutWriter::StdoutWriter(int descriptor) : Descriptor(descriptor), Buffer(BufferBytes) {}

void StdoutWriter::Write(std::string_view bytes) {
    if (bytes.size() > Buffer.size() - Used) {
        Flush();
        // Larger than the whole buffer: written directly, after the flush above has sent the
        // earlier bytes.
        if (bytes.size() > Buffer.size()) {
            WriteAll(Descriptor, bytes.data(), bytes.size());
            return;
        }
    }
    std::memcpy(Buffer.data() + Used, bytes.data(), bytes.size());
    Used += bytes.size();
}

char* StdoutWriter::Reserve(std::size_t n) {
    if (n > Buffer.size() - Used) {
        Flush();
        if (n > Buffer.size()) {
            // May move the buffer, so a pointer from an earlier Reserve is no longer valid.
            Buffer.resize(n);
        }
    }
    return Buffer.data() + Used;
}

void StdoutWriter::Flush() {
    const std::size_t n = Used;
    // Reset before writing: if WriteAll throws, a later Flush does not send the same bytes again.
    Used = 0;
    WriteAll(Descriptor, Buffer.data(), n);
}

} // namespace letterstat::cli
