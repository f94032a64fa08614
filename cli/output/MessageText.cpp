/*
 * Makes arbitrary bytes printable in messages. EscapedUtf8 walks through the input, copies each
 * valid UTF-8 sequence whole and writes any other byte as an escape; ShownValue and QuotedName
 * build on it. Control characters and quotes are valid ASCII and pass through unchanged.
 */
#include "cli/output/MessageText.h"

#include <cstdio>

namespace letterstat::cli {

namespace {

// Length of the valid UTF-8 sequence at the start of the bytes, or 0: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
std::size_t ValidSequenceLength(std::string_view bytes) {
    // The cast matters where char is signed: 0xC3 would otherwise compare as a negative number.
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The range allowed for the second byte, narrowed below for some lead bytes. After 0xE0 it
    // starts at 0xA0 against overlong forms, and after 0xED it ends at 0x9F against surrogates.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so that byte(1) is not read past the end of a cut sequence.
    if (bytes.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string EscapedUtf8(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t length = ValidSequenceLength(bytes);
        if (length > 0) {
            shown.append(bytes.substr(0, length));
        } else {
            // Four characters such as \xC3 and the closing null.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(bytes[0]));
            shown += escape;
            // Skips only the bad byte, so that a valid character right after it is still found.
            length = 1;
        }
        bytes.remove_prefix(length);
    }
    return shown;
}

std::string ShownValue(std::string_view value) {
    return value.empty() ? std::string("\"\"") : EscapedUtf8(value);
}

std::string QuotedName(std::string_view name) {
    return "\"" + EscapedUtf8(name) + "\"";
}

} // namespace letterstat::cli
