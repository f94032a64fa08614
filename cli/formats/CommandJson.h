#pragma once

#include "engine/analysis/BigramRanking.h"
#include "engine/analysis/LetterFrequency.h"

#include <array>
#include <string>
#include <string_view>

namespace letterstat::cli {

// The JSON documents of the commands, in UTF-8 whatever the output encoding: strings carry the
// Unicode characters of the Windows-1252 bytes. Each ends with a newline.

// {"charTotal": N, "counts": {"A": N, ...}, "shares": {"A": "mit 12,50 %", ...}, "ranking": [...]}
std::string FrequencyJson(const FrequencyResult& result, Number charTotal);

// {"textLength": N, "places": [{"bigram": "EN", "count": 3}, ...]}
std::string BigramJson(const std::array<BigramPlace, BigramPlaceCount>& places, Number textLength);

} // namespace letterstat::cli
