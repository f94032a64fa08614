#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace letterstat::cli {

// The one buffered writer of standard output. A failed write throws CliFailure at once, also in
// the middle of a long stream, and a reader that has gone away throws BrokenPipe; what is still
// buffered then is dropped. A non-blocking descriptor is waited on.
class StdoutWriter {
public:
    explicit StdoutWriter(int descriptor);

    void Write(std::string_view bytes);

    // Room for n bytes at the end of the buffer, to be filled and then committed.
    char* Reserve(std::size_t n);
    void Commit(std::size_t n) { Used += n; }

    // Writes out what is buffered.
    void Flush();

private:
    int Descriptor;
    std::vector<char> Buffer;
    std::size_t Used = 0;
};

} // namespace letterstat::cli
