#pragma once

#include "Options.h"

#include <cstddef>
#include <string>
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

private:
    void Validate(const std::string& file);
    void ReadFile(const std::string& file, TextConsumer& consumer);
    std::string InvalidUtf8Message(const std::string& file, std::size_t offset) const;

    std::vector<std::string> Files;
    Encoding InputEncoding;
    std::vector<char> Bytes;
    std::vector<char> Decoded;
};

} // namespace letterstat::cli
