// The vector loops compiled for any processor: GCC lowers the vectors to what the target has.
#include "engine/kernels/VectorLoops.h"
#include "engine/kernels/Kernels.h"

namespace letterstat::kernels::portable {

bool AllCapitals(const unsigned char* bytes, std::size_t n) {
    return vector_loops::AllCapitals(bytes, n);
}

void AddCapitals(const unsigned char* bytes, std::size_t n, std::uint64_t* counts) {
    vector_loops::AddCapitals(bytes, n, counts);
}

void ShiftBack(unsigned char* bytes, const unsigned char* shifts, std::size_t n) {
    vector_loops::ShiftBack(bytes, shifts, n);
}

void QuadgramIndexes(const unsigned char* capitals, std::uint32_t* indexes) {
    vector_loops::QuadgramIndexes(capitals, indexes);
}

void ShiftCoincidences(const unsigned char* bytes, std::size_t n, std::uint64_t* counts) {
    vector_loops::ShiftCoincidences<vector_loops::ByteVector32>(bytes, n, counts);
}

} // namespace letterstat::kernels::portable
