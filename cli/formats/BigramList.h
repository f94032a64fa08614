#pragma once

#include "cli/options/Options.h"
#include "engine/analysis/BigramRanking.h"

#include <array>
#include <string>
#include <string_view>

namespace letterstat::cli {

// A bigram in a form that can be read on a terminal, in the output encoding, and its width in
// characters.
struct ReadableText {
    std::string text;
    std::size_t width = 0;
};

// Shows the blank as "␣" (UTF-8) or "\x20" (Windows-1252), a backslash as "\\", tab, line feed and
// carriage return as "\t", "\n", "\r" and every other control byte as "\xHH"; an empty place as
// "(leer)".
ReadableText ReadableBigram(std::string_view bigram, Encoding encoding);

// The ten places, one a line: place number, bigram and count.
std::string RenderBigramList(const std::array<BigramPlace, BigramPlaceCount>& places,
                             Encoding encoding);

} // namespace letterstat::cli
