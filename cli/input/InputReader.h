#pragma once

#include "cli/options/Options.h"

#include <cstddef>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace letterstat::cli {

class TextConsumer;

// The one reader of the input files, which every command uses: each file in turn ("-" is standard
// input), in fixed-size pieces, decoded into Windows-1252. Failures throw CliFailure: a file that
// cannot be read, or invalid UTF-8. For a consumer that writes while it reads, UTF-8 in a regular
// file is checked whole before its first piece is handed on, so that nothing is written for an
// invalid input; from a pipe, the pieces before the invalid sequence have been handed on.
class InputReader {
public:
    // Bytes read at a time.
    static constexpr std::size_t PieceBytes = std::size_t{1} << 17;

    // No files: standard input.
    InputReader(std::vector<std::string> files, Encoding encoding);

    // Hands every file to the consumer, piece by piece.
    void Read(TextConsumer& consumer);

    // Whether every input is a regular file (standard input too), which Read can read again, and
    // none is where the output goes: standard output or the file named (empty: none).
    bool Rereadable(const std::string& outputFile) const;

    // Hands every file to the consumer once more, standard input from where Read found it. The
    // input was checked by the first reading.
    void ReadAgain(TextConsumer& consumer);

private:
    void Validate(const std::string& file);
    void ReadFile(const std::string& file, TextConsumer& consumer);
    std::string InvalidUtf8Message(const std::string& file, std::size_t offset) const;

    std::vector<std::string> Files;
    Encoding InputEncoding;
    // Left uninitialized, so that only pages written are touched: Decoded not at all in cp1252.
    std::unique_ptr<char[]> Bytes;
    std::unique_ptr<char[]> Decoded;
    off_t InputStart = -1; // where standard input stood when Read began; -1 if not seekable
};

} // namespace letterstat::cli
