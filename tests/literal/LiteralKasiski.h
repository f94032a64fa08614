#pragma once

#include "engine/statistics/KasiskiExamination.h"

#include <cstddef>

namespace letterstat::literal {

// The Kasiski examination written out: every substring of `length` letters with the positions
// where it stands, those standing twice or more sorted by count and first position, the first
// `top` kept (0: all), and each distance tried against every period from 2 to maxPeriod.
KasiskiResult ExamineKasiski(const Text& letters, int length, std::size_t top, int maxPeriod);

} // namespace letterstat::literal
