#pragma once

#include <string_view>

namespace letterstat::cli {

// Writes all bytes to standard error, as far as it will take them: messages, and the notices of
// a drawn key or seed, which stay apart from the result on standard output.
void WriteStandardError(std::string_view bytes);

} // namespace letterstat::cli
