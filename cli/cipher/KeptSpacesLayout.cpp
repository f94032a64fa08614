/*
 * Matches two streams that advance at their own pace: word lengths and gaps from the input, and
 * letters from the cipher. Notes queue up in Words and letters in Held, and Place consumes both
 * until one runs out. Notes alone write nothing; output happens in Add and Finish. Finish must
 * come last, as it appends the letters for which no word had room.
 */
#include "cli/cipher/KeptSpacesLayout.h"

#include "cli/output/ResultTarget.h"

#include <algorithm>
#include <utility>

namespace letterstat::cli {

namespace {

// Written letters kept at the front of the held ones before they are dropped.
constexpr std::size_t HeldSlack = std::size_t{1} << 16;

} // namespace

KeptSpacesLayout::KeptSpacesLayout(ResultTarget& target, std::string lineBreak)
    : Target(target), LineBreak(std::move(lineBreak)) {}

void KeptSpacesLayout::NoteLetters(std::size_t n) {
    if (Words.empty()) {
        Words.emplace_back();
    }
    Words.back().Letters += n;
}

void KeptSpacesLayout::NoteGap(std::size_t lineBreaks) {
    Words.push_back(WordSlot{0, lineBreaks});
}

void KeptSpacesLayout::Add(std::string_view letters) {
    Held.append(letters);
    Place();
}

// The gap before a word is written with its first letter, so that none trails the text.
void KeptSpacesLayout::Place() {
    while (HeldStart < Held.size() && !Words.empty()) {
        if (Filled == Words.front().Letters) {
            // The last noted word stays in front even when full, because NoteLetters may still
            // extend it.
            if (Words.size() == 1) {
                break;
            }
            Words.pop_front();
            WriteGap(Words.front().BreaksBefore);
            Filled = 0;
            continue;
        }
        // With words of 3 and 4 letters and ABCDE held, ABC is written, then the gap and DE,
        // leaving Filled at 2.
        const std::size_t n = std::min(Words.front().Letters - Filled, Held.size() - HeldStart);
        Out.append(Held, HeldStart, n);
        Filled += n;
        HeldStart += n;
        Written += n;
    }
    if (!Out.empty()) {
        Target.Write(Out);
        Out.clear();
    }
    if (HeldStart == Held.size()) {
        Held.clear();
        HeldStart = 0;
    } else if (HeldStart > HeldSlack && HeldStart * 2 > Held.size()) {
        // Reached only when more letters are written than remain, so each erase moves fewer
        // letters than it drops.
        Held.erase(0, HeldStart);
        HeldStart = 0;
    }
}

void KeptSpacesLayout::Finish() {
    Place();
    // Whatever Place left over follows the last word directly, without a gap.
    const std::string_view rest = std::string_view(Held).substr(HeldStart);
    Target.Write(rest);
    Written += rest.size();
    Held.clear();
    HeldStart = 0;
}

void KeptSpacesLayout::WriteGap(std::size_t lineBreaks) {
    if (lineBreaks == 0) {
        Out += ' ';
    }
    for (std::size_t i = 0; i < lineBreaks; ++i) {
        Out += LineBreak;
    }
}

} // namespace letterstat::cli
