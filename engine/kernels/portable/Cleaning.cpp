#include "engine/kernels/CleaningTable.h"
#include "engine/kernels/Kernels.h"

namespace letterstat::kernels::portable {

// One table entry a byte: the reference of the cleaning kernels.
std::size_t CleanBytes(const unsigned char* bytes, std::size_t n, char* dest) {
    return cleaning::CleanChunk(bytes, n, dest);
}

} // namespace letterstat::kernels::portable
