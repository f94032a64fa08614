#pragma once

#include <string>

namespace letterstat::cli {

// The German reason for an error number of the operating system.
std::string ReasonOf(int errorNumber);

} // namespace letterstat::cli
