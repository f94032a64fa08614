#include "engine/counting/AutocorrelationTally.h"

#include "engine/kernels/Kernels.h"

#include <algorithm>
#include <cstring>

namespace letterstat {

AutocorrelationTally::AutocorrelationTally() = default;

// The first letters of a piece are compared inside the window, where the held letters stand
// before them; the rest of the piece is compared in place, since the Carry letters before each of
// them lie in the piece itself.
void AutocorrelationTally::AddLetters(std::string_view letters) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(letters.data());
    const std::size_t n = letters.size();
    const std::size_t head = std::min(n, Carry);
    std::memcpy(Window.data() + Carry, bytes, head);
    Count(Window.data() + Carry, head);
    if (n > Carry) {
        Count(bytes + Carry, n - Carry);
        std::memcpy(Window.data(), bytes + n - Carry, Carry);
        return;
    }
    // The window keeps its last Carry bytes: what was held and the new letters behind it.
    std::memmove(Window.data(), Window.data() + head, Carry);
}

void AutocorrelationTally::EndText() {
    Window.fill(0);
}

void AutocorrelationTally::Count(const unsigned char* letters, std::size_t n) {
    static const kernels::ShiftCoincidencesKernel count =
        PickKernel(LETTERSTAT_PORTABLE_KERNEL(kernels::portable::ShiftCoincidences,
                                              kernels::wasm128::ShiftCoincidences),
                   LETTERSTAT_X86_KERNEL(kernels::avx2::ShiftCoincidences),
                   LETTERSTAT_X86_KERNEL(kernels::avx512::ShiftCoincidences), nullptr);
    count(letters, n, Counts.data());
}

} // namespace letterstat
