#include "engine/text/TextCleaning.h"

#include "engine/kernels/Kernels.h"
#include "engine/text/ChunkedCleaning.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace letterstat {

namespace {

bool Overlaps(std::string_view view, const Text& text) {
    const std::less<const char*> before;
    return !before(view.data(), text.data()) && before(view.data(), text.data() + text.size());
}

void CleanInto(Text& out, std::string_view input) {
    CleaningScratch scratch;
    out.clear();
    out.reserve(input.size());
    scratch.Clean(input, [&out](std::string_view letters) { out.append(letters); });
}

} // namespace

std::size_t CleanPiece(std::string_view piece, char* dest) {
    static const kernels::CleanBytesKernel clean = PickKernel(
        LETTERSTAT_PORTABLE_KERNEL(kernels::portable::CleanBytes, kernels::wasm128::CleanBytes),
        LETTERSTAT_X86_KERNEL(kernels::avx2::CleanBytes), nullptr,
        LETTERSTAT_X86_KERNEL(kernels::avx512vbmi::CleanBytes));
    return clean(reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), dest);
}

// One pass gives the same text as the in-place loop: every byte there is either replaced at once
// or upper-cased and filtered, and an inserted word is never touched again, so the result is the
// concatenation of what each input byte turns into.
const Text& NormalizeText(AnalysisState& state, std::string_view input) {
    if (Overlaps(input, state.WorkText)) {
        Text out;
        CleanInto(out, input);
        state.WorkText = std::move(out);
    } else {
        CleanInto(state.WorkText, input);
    }
    state.CleanedText = state.WorkText;
    state.TextLength = state.WorkText.size();
    state.ScanPos = state.TextLength + 1;
    return state.CleanedText;
}

} // namespace letterstat
