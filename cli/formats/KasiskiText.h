#pragma once

#include "engine/statistics/KasiskiExamination.h"

#include <string>

namespace letterstat::cli {

// The readable result of kasiski, in UTF-8, German: the repeated sequences shown with their
// positions and distances, then how many distances each period divides.
std::string RenderKasiski(const KasiskiResult& result);

} // namespace letterstat::cli
