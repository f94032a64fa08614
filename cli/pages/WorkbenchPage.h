#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/SubstitutionKey.h"
#include "engine/counting/LetterTally.h"
#include "engine/counting/NgramCounter.h"
#include "engine/statistics/ReferenceTable.h"

#include <string>
#include <vector>

namespace letterstat::cli {

// Most letters of the ciphertext that the page shows and decrypts.
inline constexpr std::size_t WorkbenchShownLetters = 20000;

// What the workbench page is written from.
struct WorkbenchData {
    Text Cipher;                     // the cleaned letters of the ciphertext
    LetterCountArray Counts{};       // of all its letters
    std::vector<NgramCount> Bigrams; // the most frequent ones of the ciphertext
    std::vector<NgramCount> Trigrams;
    ReferenceTable Reference;
    SubstitutionKey SolvedKey = IdentityKey(); // what "Automatisch lösen" fills in
};

// One self-contained interactive HTML page (inline CSS and JavaScript, nothing from the network)
// on which a class breaks the substitution by hand; German, usable by keyboard, printable.
std::string WorkbenchHtml(const WorkbenchData& data);

} // namespace letterstat::cli
