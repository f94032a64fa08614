#pragma once

// Moving the chosen bytes of a WebAssembly vector together: for each choice among eight lanes, the
// swizzle indexes of the chosen lanes in order, then ones that give 0, and how many were chosen.
#include <array>
#include <cstddef>

namespace letterstat::kernels::wasm128 {

inline constexpr std::size_t VectorBytes = 16;
inline constexpr std::size_t HalfBytes = 8;

struct HalfPacking {
    std::array<std::array<unsigned char, HalfBytes>, 256> Lanes{};
    std::array<unsigned char, 256> Count{};
};

constexpr HalfPacking MakeHalfPacking() {
    constexpr unsigned char Nowhere = 0x80; // a swizzle index that gives 0
    HalfPacking packing;
    for (unsigned set = 0; set < 256; ++set) {
        unsigned char count = 0;
        for (unsigned char lane = 0; lane < HalfBytes; ++lane) {
            if ((set >> lane) & 1u) {
                packing.Lanes[set][count++] = lane;
            }
        }
        packing.Count[set] = count;
        for (unsigned char k = count; k < HalfBytes; ++k) {
            packing.Lanes[set][k] = Nowhere;
        }
    }
    return packing;
}

inline constexpr HalfPacking Packing = MakeHalfPacking();

} // namespace letterstat::kernels::wasm128
