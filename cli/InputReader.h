#pragma once

#include <optional>
#include <string>

namespace letterstat::cli {

// The bytes of a file or of standard input, or why they could not be read.
struct InputBytes {
    std::string bytes;
    std::optional<std::string> error; // a German message naming the file and the reason
};

// Reads the whole file as binary; "-" reads standard input.
InputBytes ReadInput(const std::string& file);

} // namespace letterstat::cli
