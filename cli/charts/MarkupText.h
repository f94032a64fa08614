#pragma once

#include <string>
#include <string_view>

namespace letterstat::cli {

// UTF-8 text made safe for the content and the attribute values of SVG and HTML.
std::string EscapeMarkup(std::string_view text);

} // namespace letterstat::cli
