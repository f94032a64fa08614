#pragma once

#include <string>

namespace letterstat::cli {

// The German reason for an error number of the operating system; a general form with the number
// for one that reading and writing do not meet.
std::string ReasonOf(int errorNumber);

} // namespace letterstat::cli
