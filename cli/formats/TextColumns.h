#pragma once

#include <string>
#include <string_view>

namespace letterstat::cli {

// The number of characters of a UTF-8 text, for aligning columns.
std::size_t CharacterWidth(std::string_view utf8);

// The text padded with blanks on the left or right to the given width in characters.
std::string PadLeft(std::string_view utf8, std::size_t width);
std::string PadRight(std::string_view utf8, std::size_t width);

} // namespace letterstat::cli
