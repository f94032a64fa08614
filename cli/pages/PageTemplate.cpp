/*
 * Fills page skeletons in a single pass from left to right, copying the text between placeholders
 * and looking up each name in the parts. Inserted text is not searched again, so a part may itself
 * contain HTML comments. Mismatches between skeleton and parts throw in both directions.
 */
#include "cli/pages/PageTemplate.h"

#include <algorithm>
#include <stdexcept>

namespace letterstat::cli {

namespace {

constexpr std::string_view Open = "<!-- ";
constexpr std::string_view Close = " -->";

} // namespace

std::string FillPage(std::string_view skeleton, const std::vector<PagePart>& parts) {
    // One flag for each part. If a name is given twice, the first is found each time and the
    // second stays unused, which throws at the end.
    std::vector<bool> used(parts.size(), false);
    std::string page;
    std::size_t at = 0;
    for (std::size_t open = skeleton.find(Open); open != std::string_view::npos;
         open = skeleton.find(Open, at)) {
        const std::size_t close = skeleton.find(Close, open + Open.size());
        if (close == std::string_view::npos) {
            throw std::logic_error("page skeleton: unclosed placeholder");
        }
        const std::string_view name =
            skeleton.substr(open + Open.size(), close - open - Open.size());
        const auto part = std::find_if(parts.begin(), parts.end(),
                                       [&](const PagePart& p) { return p.first == name; });
        if (part == parts.end()) {
            throw std::logic_error("page skeleton: no text for placeholder " + std::string(name));
        }
        used[static_cast<std::size_t>(part - parts.begin())] = true;
        page.append(skeleton.substr(at, open - at)).append(part->second);
        // In "a<!-- x -->b", open is 1 and close is 7, so the name has 7 - 1 - 5 = 1 character and
        // copying goes on at 11, the "b".
        at = close + Close.size();
    }
    if (std::find(used.begin(), used.end(), false) != used.end()) {
        throw std::logic_error("page skeleton: a text without its placeholder");
    }
    return page.append(skeleton.substr(at));
}

} // namespace letterstat::cli
