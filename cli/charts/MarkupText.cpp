/*
 * Replaces markup characters in a single pass over the bytes, so the ampersands it inserts are not
 * escaped again; calling it on its own result would escape them twice.
 */
#include "cli/charts/MarkupText.h"

namespace letterstat::cli {

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is
        // signed and would be taken for control characters.
        default:
            // Control characters other than tab and line breaks are not allowed in XML.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                // These three bytes are U+FFFD, the replacement character, in UTF-8.
                out += "\xEF\xBF\xBD";
            } else {
                out += c;
            }
        }
    }
    return out;
}

} // namespace letterstat::cli
