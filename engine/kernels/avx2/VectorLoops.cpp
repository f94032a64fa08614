// The vector loops with AVX2: twice the bytes of SSE2 a step, the same results.
#include "engine/kernels/VectorLoops.h"
#include "engine/kernels/Kernels.h"

namespace letterstat::kernels::avx2 {

// The attribute allows AVX2 instructions in this body and in whatever is inlined into it, not in
// the rest of the file, so callers must first know that the processor has AVX2.
__attribute__((target("avx2"))) bool AllCapitals(const unsigned char* bytes, std::size_t n) {
    return vector_loops::AllCapitals(bytes, n);
}

__attribute__((target("avx2"))) void AddCapitals(const unsigned char* bytes, std::size_t n,
                                                 std::uint64_t* counts) {
    vector_loops::AddCapitals(bytes, n, counts);
}

__attribute__((target("avx2"))) void ShiftBack(unsigned char* bytes, const unsigned char* shifts,
                                               std::size_t n) {
    vector_loops::ShiftBack(bytes, shifts, n);
}

// There is no length parameter: the shared loop alone decides how many capitals are read and
// indexes written, so both buffers must be large enough for it.
__attribute__((target("avx2"))) void QuadgramIndexes(const unsigned char* capitals,
                                                     std::uint32_t* indexes) {
    vector_loops::QuadgramIndexes(capitals, indexes);
}

__attribute__((target("avx2"))) void ShiftCoincidences(const unsigned char* bytes, std::size_t n,
                                                       std::uint64_t* counts) {
    // The vector type is chosen by hand and has to suit the target above; the AVX-512 variant
    // passes ByteVector64 to the same template.
    vector_loops::ShiftCoincidences<vector_loops::ByteVector32>(bytes, n, counts);
}

} // namespace letterstat::kernels::avx2
