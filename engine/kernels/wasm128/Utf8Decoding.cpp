// German UTF-8 decoded sixteen bytes a step in WebAssembly SIMD: ASCII is stored as it is;
// elsewhere lead bytes take the character's value and two swizzles drop the continuation bytes; the
// same bytes as the sequence-wise decoder.
#include "engine/kernels/Kernels.h"
#include "engine/kernels/wasm128/HalfPacking.h"
#include "engine/kernels/wasm128/Opaque.h"

#include <wasm_simd128.h>

#include <cstdint>

namespace letterstat::kernels::wasm128 {

namespace {

// Blocks of 16 bytes that hold only ASCII and the two-byte forms of U+00A0 to U+00FF, none cut off
// by the end of the block: all of German text but for rare signs. Such a block is valid, and each
// of its characters is its own Windows-1252 byte: each lead byte takes the value of the character
// (its continuation byte, plus 0x40 after 0xC3), and the continuation bytes are dropped. A block
// that holds anything else ends the run; the byte after the block is read as well.
template <bool Writes>
VectorRun DecodeVectors(const unsigned char* bytes, std::size_t n, char* out) {
    const v128_t c2 = Opaque(wasm_i8x16_splat(static_cast<char>(0xC2)));
    const v128_t c3 = Opaque(wasm_i8x16_splat(static_cast<char>(0xC3)));
    const v128_t twoTopBits = Opaque(wasm_i8x16_splat(static_cast<char>(0xC0)));
    const v128_t continuation = Opaque(wasm_i8x16_splat(static_cast<char>(0x80)));
    const v128_t firstNonControl = Opaque(wasm_i8x16_splat(static_cast<char>(0xA0)));
    const v128_t afterC3 = Opaque(wasm_i8x16_splat(0x40));
    const KeptStore storeKept;
    VectorRun run;
    while (run.taken + VectorBytes < n) {
        const unsigned char* block = bytes + run.taken;
        const v128_t v = wasm_v128_load(block);
        const unsigned nonAscii = wasm_i8x16_bitmask(v);
        if (nonAscii == 0) {
            if constexpr (Writes) {
                wasm_v128_store(out + run.written, v);
                run.written += VectorBytes;
            }
            run.taken += VectorBytes;
            continue;
        }
        const v128_t next = wasm_v128_load(block + 1);
        const v128_t isC2 = wasm_i8x16_eq(v, c2);
        const v128_t isC3 = wasm_i8x16_eq(v, c3);
        const v128_t isLead = wasm_v128_or(isC2, isC3);
        const unsigned leads = wasm_i8x16_bitmask(isLead);
        const unsigned continuations =
            wasm_i8x16_bitmask(wasm_i8x16_eq(wasm_v128_and(v, twoTopBits), continuation));
        // U+0080 to U+009F, after 0xC2, are not all in Windows-1252.
        const unsigned controls =
            wasm_i8x16_bitmask(wasm_v128_and(isC2, wasm_u8x16_lt(next, firstNonControl)));
        if (nonAscii != (leads | continuations) || continuations != ((leads << 1) & 0xFFFFu) ||
            (leads >> (VectorBytes - 1)) != 0 || controls != 0) {
            break;
        }
        if constexpr (Writes) {
            const v128_t characters = wasm_i8x16_add(next, wasm_v128_and(isC3, afterC3));
            const v128_t decoded = wasm_v128_bitselect(characters, v, isLead);
            const unsigned kept = ~continuations & 0xFFFFu;
            run.written =
                static_cast<std::size_t>(storeKept(out + run.written, decoded, kept) - out);
        }
        run.taken += VectorBytes;
    }
    return run;
}

} // namespace

VectorRun DecodeUtf8Vectors(const unsigned char* bytes, std::size_t n, char* out) {
    return DecodeVectors<true>(bytes, n, out);
}

VectorRun CheckUtf8Vectors(const unsigned char* bytes, std::size_t n, char* out) {
    return DecodeVectors<false>(bytes, n, out);
}

} // namespace letterstat::kernels::wasm128
