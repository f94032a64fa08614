// The cleaning kernel of WebAssembly SIMD: sixteen bytes a step where they are ASCII without
// digits, the letters among them moved together by two byte swizzles; every other step by the
// table.
#include "engine/kernels/CleaningTable.h"
#include "engine/kernels/Kernels.h"
#include "engine/kernels/wasm128/HalfPacking.h"
#include "engine/kernels/wasm128/Opaque.h"

#include <wasm_simd128.h>

namespace letterstat::kernels::wasm128 {

std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest) {
    char* const start = dest;
    const v128_t caseBit = Opaque(wasm_i8x16_splat(0x20));
    const v128_t small = Opaque(wasm_i8x16_splat('a'));
    const v128_t digitZero = Opaque(wasm_i8x16_splat('0'));
    const v128_t letters = Opaque(wasm_i8x16_splat(26));
    const v128_t digits = Opaque(wasm_i8x16_splat(10));
    const v128_t zero = Opaque(wasm_i8x16_splat(0));
    const KeptStore storeKept;
    std::size_t i = 0;
    for (; i + VectorBytes <= n; i += VectorBytes) {
        const v128_t v = wasm_v128_load(bytes + i);
        // Bytes from 0x80 on (umlauts, ß) and digits become more than one letter: the table.
        const v128_t wide = wasm_v128_or(wasm_i8x16_lt(v, zero),
                                         wasm_u8x16_lt(wasm_i8x16_sub(v, digitZero), digits));
        if (wasm_v128_any_true(wide)) {
            dest += cleaning::CleanChunk(bytes + i, VectorBytes, dest);
            continue;
        }
        const v128_t lower = wasm_v128_or(v, caseBit);
        const unsigned kept =
            wasm_i8x16_bitmask(wasm_u8x16_lt(wasm_i8x16_sub(lower, small), letters));
        const v128_t capitals = wasm_i8x16_sub(lower, caseBit);
        // dest has room for six bytes a byte and more, so whole eight-byte stores stay inside.
        dest = storeKept(dest, capitals, kept);
    }
    dest += cleaning::CleanChunk(bytes + i, n - i, dest);
    return static_cast<std::size_t>(dest - start);
}

} // namespace letterstat::kernels::wasm128
