#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/ciphers/SubstitutionKey.h"
#include "engine/text/TextCleaning.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The places in GermanProseLetters() where a word begins, so that a window can open as a message
// does: each blank-separated word of the prose cleaned on its own, as cleaning works letter by
// letter.
inline const std::vector<std::size_t>& GermanProseWordStarts() {
    static const std::vector<std::size_t> starts = [] {
        std::ifstream file(LETTERSTAT_GERMAN_PROSE, std::ios::binary);
        std::vector<std::size_t> found;
        std::size_t letters = 0;
        std::string word;
        AnalysisState state;
        while (file >> word) {
            const std::size_t length = NormalizeText(state, word).size();
            if (length > 0) {
                found.push_back(letters);
            }
            letters += length;
        }
        return found;
    }();
    return starts;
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
