#pragma once

// Moving the chosen bytes of a WebAssembly vector together: for each choice among eight lanes, the
// swizzle indexes of the chosen lanes in order, then ones that give 0, and how many were chosen.
#include "engine/kernels/wasm128/Opaque.h"

#include <wasm_simd128.h>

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

// Stores the lanes of bytes whose bits are set in kept (16 bits, lane 0 lowest) one after the
// other at out, in two eight-byte stores; made before a loop, so that its constant stays put.
class KeptStore {
public:
    // Returns the end of the stored lanes; out needs 16 bytes of room.
    char* operator()(char* out, v128_t bytes, unsigned kept) const {
        const unsigned low = kept & 0xFFu;
        const unsigned high = (kept >> HalfBytes) & 0xFFu;
        wasm_v128_store64_lane(
            out, wasm_i8x16_swizzle(bytes, wasm_v128_load64_zero(Packing.Lanes[low].data())), 0);
        out += Packing.Count[low];
        const v128_t upper =
            wasm_i8x16_add(wasm_v128_load64_zero(Packing.Lanes[high].data()), HighHalf);
        wasm_v128_store64_lane(out, wasm_i8x16_swizzle(bytes, upper), 0);
        return out + Packing.Count[high];
    }

private:
    v128_t HighHalf = Opaque(wasm_i8x16_splat(HalfBytes)); // moves indexes to the upper half
};

} // namespace letterstat::kernels::wasm128
