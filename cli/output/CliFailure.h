#pragma once

#include <stdexcept>
#include <string>

namespace letterstat::cli {

// A failure that ends the run at once with exit status 1 and its German message: bad input, a
// file that cannot be read, a failed write.
class CliFailure : public std::runtime_error {
public:
    explicit CliFailure(const std::string& message);
};

} // namespace letterstat::cli
