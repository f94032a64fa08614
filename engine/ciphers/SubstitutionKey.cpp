/*
 * Makes, checks, inverts and applies substitution keys, all as plain array lookups by letter.
 */
#include "engine/ciphers/SubstitutionKey.h"

namespace letterstat {

SubstitutionKey IdentityKey() {
    SubstitutionKey key{};
    for (int i = 0; i < LetterCount; ++i) {
        key[i] = static_cast<char>('A' + i);
    }
    return key;
}

bool IsPermutation(const SubstitutionKey& key) {
    std::array<bool, LetterCount> seen{};
    for (char plain : key) {
        // The range tests come first because they keep the index into seen within bounds.
        if (plain < 'A' || plain > 'Z' || seen[plain - 'A']) {
            return false;
        }
        seen[plain - 'A'] = true;
    }
    return true;
}

SubstitutionKey InvertKey(const SubstitutionKey& key) {
    // Starting from the identity leaves a letter that no entry gives standing for itself. An entry
    // 0 of Q sets entry 16 of the inverse to A.
    SubstitutionKey inverse = IdentityKey();
    for (int i = 0; i < LetterCount; ++i) {
        if (key[i] >= 'A' && key[i] <= 'Z') {
            inverse[key[i] - 'A'] = static_cast<char>('A' + i);
        }
    }
    return inverse;
}

Text ApplySubstitution(const SubstitutionKey& key, std::string_view text) {
    Text plain(text);
    for (char& c : plain) {
        if (c >= 'A' && c <= 'Z') {
            c = key[c - 'A'];
        }
    }
    return plain;
}

} // namespace letterstat
