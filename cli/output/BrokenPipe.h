#pragma once

#include <exception>

namespace letterstat::cli {

// The reader of standard output has gone away: the run ends at once and quietly, as the standard
// tools end on a broken pipe.
class BrokenPipe : public std::exception {
public:
    const char* what() const noexcept override;
};

} // namespace letterstat::cli
