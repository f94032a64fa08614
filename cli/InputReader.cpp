/*
 * Reads a file or standard input whole into memory and returns either its bytes or a German
 * failure message. ReadInput opens the source, ReadAll gathers the bytes, and Failure words the
 * error.
 */
#include "InputReader.h"

#include "ErrorReasons.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace letterstat::cli {

namespace {

constexpr int StandardInput = 0;

// Reads until the end; returns the error number of a failed read, or 0.
int ReadAll(int descriptor, std::string& bytes) {
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        // A read may return fewer bytes than asked for, as pipes often do, so only 0 counts as the
        // end.
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            // A signal interrupted the call before any data arrived; it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

std::string NameOf(const std::string& file) {
    return file == "-" ? std::string("die Standardeingabe") : "\"" + file + "\"";
}

InputBytes Failure(const std::string& file, int errorNumber) {
    return InputBytes{{}, "Kann " + NameOf(file) + " nicht lesen: " + ReasonOf(errorNumber)};
}

} // namespace

InputBytes ReadInput(const std::string& file) {
    const bool standardInput = file == "-";
    const int descriptor =
        standardInput ? StandardInput : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return Failure(file, errno);
    }
    InputBytes input;
    const int errorNumber = ReadAll(descriptor, input.bytes);
    // Only a descriptor opened here is closed.
    if (!standardInput) {
        ::close(descriptor);
    }
    // Bytes read before the error are dropped, not returned as a shortened text.
    if (errorNumber != 0) {
        return Failure(file, errorNumber);
    }
    return input;
}

} // namespace letterstat::cli
