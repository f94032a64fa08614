#pragma once

#include <string>
#include <string_view>

namespace letterstat::cli {

// What a command does with its input: it receives the text of each file piece by piece, in
// Windows-1252, and hears when a file ends, so that nothing need span two files.
class TextConsumer {
public:
    virtual ~TextConsumer() = default;

    // The next piece of the current file; never empty.
    virtual void OnPiece(std::string_view piece) = 0;

    // The current file has ended; file is its name as given, "-" for standard input.
    virtual void OnFileEnd(const std::string& file) = 0;

    // Whether output is written before the input has ended. Only then must regular files be
    // checked whole before their first piece, so that nothing is written for an invalid input.
    virtual bool WritesWhileReading() const { return true; }
};

} // namespace letterstat::cli
