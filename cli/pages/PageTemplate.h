#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace letterstat::cli {

// What stands for one placeholder "<!-- name -->" of a page skeleton.
using PagePart = std::pair<std::string_view, std::string_view>;

// The skeleton with each placeholder "<!-- name -->" replaced by the text given for its name; a
// name may stand several times. Every HTML comment of a skeleton is a placeholder: one without a
// text, or a text without a placeholder, is a fault of the program and throws std::logic_error.
std::string FillPage(std::string_view skeleton, const std::vector<PagePart>& parts);

} // namespace letterstat::cli
