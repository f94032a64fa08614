#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/ciphers/SubstitutionKey.h"
#include "engine/text/TextCleaning.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace letterstat::testing {

// The cleaned letters of the German prose that the tests keep (held out of the quadgram corpus).
inline const Text& GermanProseLetters() {
    static const Text letters = [] {
        std::ifstream file(LETTERSTAT_GERMAN_PROSE, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        AnalysisState state;
        return bytes.str().empty() ? Text() : NormalizeText(state, bytes.str());
    }();
    return letters;
}

// A random simple substitution key drawn from the generator.
inline SubstitutionKey RandomKey(SplitMix64& random) {
    SubstitutionKey key = IdentityKey();
    for (int i = LetterCount - 1; i > 0; --i) {
        std::swap(key[i], key[random.Below(static_cast<std::uint64_t>(i) + 1)]);
    }
    return key;
}

// The share of the positions at which two texts of the same length agree.
inline double AgreeingShare(const Text& a, const Text& b) {
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        same += a[i] == b[i] ? 1 : 0;
    }
    return a.empty() ? 1.0 : static_cast<double>(same) / static_cast<double>(a.size());
}

} // namespace letterstat::testing
