/*
 * Joins two 32-bit draws of the random device and keeps the low 53 bits.
 */
#include "cli/cipher/DrawnSeed.h"

#include <random>

namespace letterstat::cli {

std::uint64_t DrawnSeed() {
    std::random_device source;
    const std::uint64_t high = source();
    return ((high << 32) | static_cast<std::uint32_t>(source())) & MaxDrawnSeed;
}

} // namespace letterstat::cli
