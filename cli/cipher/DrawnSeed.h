#pragma once

#include <cstdint>

namespace letterstat::cli {

// The most a drawn seed may be: every seed up to it is a number that JSON readers such as
// JavaScript's hold exactly, so the page and scripts can give it back with --seed.
inline constexpr std::uint64_t MaxDrawnSeed = (std::uint64_t{1} << 53) - 1;

// A seed from the system's random source, from 0 to MaxDrawnSeed.
std::uint64_t DrawnSeed();

} // namespace letterstat::cli
