/*
 * Gives the exception for a closed pipe its fixed German text.
 */
#include "cli/output/BrokenPipe.h"

namespace letterstat::cli {

const char* BrokenPipe::what() const noexcept {
    return "Die Gegenseite der Pipe ist geschlossen";
}

} // namespace letterstat::cli
