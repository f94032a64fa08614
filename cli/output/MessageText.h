#pragma once

#include <string>
#include <string_view>

namespace letterstat::cli {

// The bytes as a message shows them: every byte that is not part of a valid UTF-8 sequence as
// "\xHH", so that standard error stays valid UTF-8 whatever a name or an argument holds.
std::string EscapedUtf8(std::string_view bytes);

// A value from the command line in a message: escaped, and an empty value as "".
std::string ShownValue(std::string_view value);

// A file name in a message: escaped and in double quotes.
std::string QuotedName(std::string_view name);

} // namespace letterstat::cli
