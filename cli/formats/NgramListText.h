#pragma once

#include "engine/counting/NgramCounter.h"

#include <string>

namespace letterstat::cli {

// The readable n-gram ranking, in UTF-8: what was counted, then one n-gram a line with its
// place, count and share in percent of all n-grams counted.
std::string RenderNgramList(const NgramTable& table, char decimalSeparator);

} // namespace letterstat::cli
