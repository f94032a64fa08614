// The capitals check and the shift coincidences with AVX-512: a 64-byte compare a step instead of
// two or four; the same results.
#include "engine/kernels/VectorLoops.h"
#include "engine/kernels/Kernels.h"

namespace letterstat::kernels::avx512 {

__attribute__((target("arch=x86-64-v4"))) bool AllCapitals(const unsigned char* bytes,
                                                           std::size_t n) {
    return vector_loops::AllCapitals(bytes, n);
}

__attribute__((target("arch=x86-64-v4"))) void
ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts) {
    vector_loops::ShiftCoincidences<vector_loops::ByteVector64>(bytes, n, counts);
}

} // namespace letterstat::kernels::avx512
