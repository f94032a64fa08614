/*
 * Hands the message to std::runtime_error, which keeps its own copy.
 */
#include "cli/output/CliFailure.h"

namespace letterstat::cli {

CliFailure::CliFailure(const std::string& message) : std::runtime_error(message) {}

} // namespace letterstat::cli
