#pragma once

#include <wasm_simd128.h>

namespace letterstat::kernels::wasm128 {

// The value unchanged, but opaque to the compiler. A vector constant made so before a loop stays in
// a local, which V8 keeps in a register, instead of being written out again at each use in the
// loop; and a compare's mask so is added as it is, not turned into a subtraction of the mask and 1.
inline v128_t Opaque(v128_t v) {
    __asm__("" : "+r"(v));
    return v;
}

} // namespace letterstat::kernels::wasm128
