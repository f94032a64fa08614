// The coincidences of shifted text in WebAssembly SIMD: eight shifts a pass, each shift one
// compare and one add per sixteen bytes.
#include "engine/kernels/Kernels.h"
#include "engine/kernels/VectorLoops.h"
#include "engine/kernels/wasm128/HalfPacking.h"
#include "engine/kernels/wasm128/Opaque.h"

#include <wasm_simd128.h>

#include <algorithm>

namespace letterstat::kernels::wasm128 {

void ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts) {
    using vector_loops::MaxShift;
    constexpr std::size_t MaxRounds = 255;   // an 8-bit tally holds 255 matches
    constexpr std::size_t ShiftsPerPass = 8; // tallies that V8 keeps in registers
    static_assert(MaxShift % ShiftsPerPass == 0);
    std::size_t done = 0;
    while (n - done >= VectorBytes) {
        const std::size_t rounds = std::min((n - done) / VectorBytes, MaxRounds);
        for (std::size_t first = 1; first <= MaxShift; first += ShiftsPerPass) {
            v128_t tally[ShiftsPerPass];
            std::fill(std::begin(tally), std::end(tally), wasm_i8x16_splat(0));
            // The loads go up from the farthest shift, so that their offsets are constants.
            const unsigned char* farthest = bytes + done - first - (ShiftsPerPass - 1);
            for (std::size_t r = 0; r < rounds; ++r, farthest += VectorBytes) {
                const v128_t v = wasm_v128_load(farthest + first + ShiftsPerPass - 1);
#pragma clang loop unroll(full)
                for (std::size_t k = 0; k < ShiftsPerPass; ++k) {
                    v128_t same =
                        wasm_i8x16_eq(v, wasm_v128_load(farthest + ShiftsPerPass - 1 - k));
                    // Adding the all-ones mask counts down by one; were the mask not opaque, the
                    // compiler would add the mask and 1 instead, one more instruction.
                    tally[k] = wasm_i8x16_add(tally[k], Opaque(same));
                }
            }
            for (std::size_t k = 0; k < ShiftsPerPass; ++k) {
                const v128_t pairs = wasm_u16x8_extadd_pairwise_u8x16(wasm_i8x16_neg(tally[k]));
                const v128_t quads = wasm_u32x4_extadd_pairwise_u16x8(pairs);
                counts[first + k - 1] += std::uint64_t{wasm_u32x4_extract_lane(quads, 0)} +
                                         wasm_u32x4_extract_lane(quads, 1) +
                                         wasm_u32x4_extract_lane(quads, 2) +
                                         wasm_u32x4_extract_lane(quads, 3);
            }
        }
        done += rounds * VectorBytes;
    }
    for (; done < n; ++done) {
        for (std::size_t s = 1; s <= MaxShift; ++s) {
            counts[s - 1] += bytes[done] == bytes[done - s] ? 1 : 0;
        }
    }
}

} // namespace letterstat::kernels::wasm128
