#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/counting/AutocorrelationTally.h"
#include "engine/text/ChunkedCleaning.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace letterstat {

// The longest period whose columns are counted.
inline constexpr int MaxPeriod = 20;

// Counts of the 26 letters, A first.
using LetterCountArray = std::array<Number, LetterCount>;

// Counts the letters of cleaned texts that arrive in pieces, in all and by column: letter k of
// a text (from 0) stands in column k mod p, for every period p from 1 to MaxPeriod. The column
// index starts again at 0 with every text, as each text is taken to be enciphered on its own.
class LetterTally {
public:
    // The most letters held before they are counted.
    static constexpr std::size_t BatchLetters = std::size_t{1} << 18;

    LetterTally();

    // Adds the letters of the next piece of the current text. Bytes other than A to Z, which a
    // cleaned text never holds, are passed over.
    void AddLetters(std::string_view letters);

    // Room for n letters (at most a batch, BatchLetters) after those added so far, to be filled
    // with capitals A to Z only and handed over by CommitCapitals; valid until the next call.
    char* ReserveCapitals(std::size_t n);
    void CommitCapitals(std::size_t n);

    // Ends the current text: its next letter stands in column 0 of every period.
    void EndText();

    // The number of letters counted.
    Number Letters() const { return LetterTotal; }

    // The counts of the 26 letters over all texts.
    LetterCountArray Counts() const;

    // The letter counts of each of the p columns, column 0 first; p from 1 to MaxPeriod.
    std::vector<LetterCountArray> ColumnCounts(int period) const;

    // The coincidences of each text with itself shifted by 1 to MaxAutocorrelationShift letters.
    const AutocorrelationArray& Autocorrelation() const;

private:
    // Counts by letter and by the position's residue modulo one modulus, residue-major: the 26
    // counters of a residue side by side, so that each next letter's counter is one add away.
    struct ResidueTable {
        explicit ResidueTable(int modulus);
        void Flush();
        void FoldSliced();

        int Modulus;
        int Residue = 0;                  // of the next letter of the current text
        std::vector<std::uint16_t> Fresh; // counts since the last flush, small for the cache
        std::vector<Number> Flushed;      // made at the first flush, which most tallies never reach
        // Low bits of the counts of whole rounds counted by the vector code: made at its first use.
        std::vector<std::uint32_t> Sliced;
        bool SlicedHoldsCounts = false;
    };

    void Hold(std::string_view capitals);
    void Settle() const;
    void AddHeld() const;
    void AddCapitals(std::string_view letters) const;
    void AddRun(const unsigned char* letters, std::size_t n) const;
    void AddScalar(const unsigned char* letters, std::size_t n) const;
    static void AddToTable(ResidueTable& table, const unsigned char* letters, std::size_t n);
    const ResidueTable& TableFor(int period) const;
    void Flush() const;

    // Letters are held until a batch is full, a text ends or a count is asked for, so that the
    // vector code sees many whole rounds of each modulus at once; holding and counting them
    // later changes nothing that the queries show, hence the mutable members.

    // Every period from 1 to 20 divides one of the three moduli, so three counters per letter
    // give the columns of all twenty periods.
    mutable std::array<ResidueTable, 3> Tables;
    mutable AutocorrelationTally Shifts;  // fed a batch at a time, as the columns are
    mutable std::unique_ptr<char[]> Held; // made at the first letter
    mutable std::size_t HeldLetters = 0;
    Number LetterTotal = 0;

    mutable Number SinceFlush = 0; // letters added to the 16-bit counters since their last flush
    mutable Number TextsSinceFlush = 0; // texts ended since then
};

// A chunk cleaned straight into the batch (CleanInChunks with ReserveCapitals) always fits.
static_assert(CleanedCapacity(CleaningChunkBytes) <= LetterTally::BatchLetters);

} // namespace letterstat
