// The capitals check with AVX-512: a 64-byte compare a step instead of two or four; the same
// result.
#include "engine/kernels/VectorLoops.h"
#include "engine/kernels/Kernels.h"

namespace letterstat::kernels::avx512 {

__attribute__((target("arch=x86-64-v4"))) bool AllCapitals(const unsigned char* bytes,
                                                           std::size_t n) {
    return vector_loops::AllCapitals(bytes, n);
}

} // namespace letterstat::kernels::avx512
