#pragma once

#include "cli/options/Options.h"
#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace letterstat {
struct CipherSpec;
}

namespace letterstat::cli {

// A word of a pupil's plaintext, given as a hint: where it starts, counted from 1.
struct WorksheetCrib {
    Text Word;
    std::size_t Position = 1;
};

// One pupil's sheet and its solution.
struct WorksheetSheet {
    CipherKey Key;
    Text Cipher;                         // what the pupil deciphers
    Text Plain;                          // the ciphertext deciphered under Key, fillers and all
    std::size_t Period = 0;              // of Key; 0 where it has none
    std::optional<WorksheetCrib> Crib{}; // set with the crib hint
};

// What the worksheet page is written from.
struct WorksheetData {
    std::string Title; // UTF-8
    const CipherSpec* Cipher = nullptr;
    WorksheetHint Hint = WorksheetHint::None;
    std::uint64_t Seed = 0;
    std::vector<WorksheetSheet> Sheets; // one per pupil, at least one
};

// Most lines of the room for a pupil's plaintext, so that a long text leaves room for the rest.
inline constexpr std::size_t WorksheetMaxPlainLines = 10;

// One self-contained HTML page in German and UTF-8, nothing loaded from elsewhere, laid out to
// print on A4: each pupil's sheet on pages of its own (the ciphertext in blocks of five, a table
// for the pupil's counts and shares, the hint, lines to write on), then the solutions.
std::string WorksheetHtml(const WorksheetData& data, char decimalSeparator);

} // namespace letterstat::cli
