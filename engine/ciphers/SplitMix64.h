#pragma once

#include <cstdint>

namespace letterstat {

// A small random generator whose sequence is fixed by its seed on every platform and library.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : State(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number from 0 to bound - 1 without bias; bound must not be 0.
    std::uint64_t Below(std::uint64_t bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        for (;;) {
            const std::uint64_t value = Next();
            if (value >= threshold) {
                return value % bound;
            }
        }
    }

private:
    std::uint64_t State;
};

} // namespace letterstat
