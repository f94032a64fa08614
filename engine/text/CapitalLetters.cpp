/*
 * Runs the check through a kernel that is picked on the first call and kept in a static, so later
 * calls go straight to it.
 */
#include "engine/text/CapitalLetters.h"

#include "engine/kernels/Kernels.h"

namespace letterstat {

bool AllCapitals(std::string_view text) {
    static const kernels::AllCapitalsKernel check = PickKernel(
        kernels::portable::AllCapitals, LETTERSTAT_X86_KERNEL(kernels::avx2::AllCapitals),
        LETTERSTAT_X86_KERNEL(kernels::avx512::AllCapitals), nullptr);
    return check(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

} // namespace letterstat
