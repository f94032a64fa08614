#include "engine/counting/LetterTally.h"

#include "engine/kernels/Kernels.h"
#include "engine/text/CapitalLetters.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace letterstat {
namespace {

// 720 = 16 * 9 * 5 is a multiple of 1 to 6, 8 to 10, 12, 15, 16, 18 and 20; 2002 = 2 * 7 * 11 *
// 13 of 7, 11, 13 and 14; 323 = 17 * 19 of the rest. Together they fit in the second-level cache.
constexpr std::array<int, 3> Moduli = {720, 2002, 323};

// In a text of L letters a counter of modulus M gains at most L / M + 1, so after S letters in T +
// 1 texts no 16-bit counter holds more than S / 323 + T + 1; the counts move to the wide ones
// before that reaches the limit.
constexpr Number CounterLimit = std::numeric_limits<std::uint16_t>::max();
constexpr Number SmallestModulus = 323;
constexpr Number TextsBeforeFlush = CounterLimit / 2;

// Whole rounds of a modulus go to the bit-sliced counters of the AVX-512 kernel (see
// engine/kernels/avx512/LetterTallySlices.cpp), whose state this table keeps.
using kernels::SliceLanes;
using kernels::SliceLevels;
constexpr std::size_t LevelWords = SliceLevels * SliceLanes; // one group's state

std::size_t SliceGroups(std::size_t modulus) {
    return (modulus + SliceLanes - 1) / SliceLanes;
}

} // namespace

LetterTally::ResidueTable::ResidueTable(int modulus)
    : Modulus(modulus), Fresh(static_cast<std::size_t>(modulus) * LetterCount, 0) {}

// Moves the bit slices and then the small counters to the wide counters.
void LetterTally::ResidueTable::Flush() {
    FoldSliced();
    Flushed.resize(Fresh.size(), 0);
    for (std::size_t i = 0; i < Fresh.size(); ++i) {
        Flushed[i] += Fresh[i];
        Fresh[i] = 0;
    }
}

// Adds the counts of the bit slices to the small counters, which hold all counts since the last
// flush without overflowing.
void LetterTally::ResidueTable::FoldSliced() {
    if (!SlicedHoldsCounts) {
        return;
    }
    const auto modulus = static_cast<std::size_t>(Modulus);
    for (std::size_t residue = 0; residue < modulus; ++residue) {
        const std::uint32_t* const level =
            Sliced.data() + residue / SliceLanes * LevelWords + residue % SliceLanes;
        for (std::size_t letter = 0; letter < LetterCount; ++letter) {
            unsigned count = 0;
            for (int k = 0; k < SliceLevels; ++k) {
                count += ((level[static_cast<std::size_t>(k) * SliceLanes] >> letter) & 1u) << k;
            }
            std::uint16_t& cell = Fresh[residue * LetterCount + letter];
            cell = static_cast<std::uint16_t>(cell + count);
        }
    }
    std::fill(Sliced.begin(), Sliced.end(), 0);
    SlicedHoldsCounts = false;
}

LetterTally::LetterTally()
    : Tables{ResidueTable(Moduli[0]), ResidueTable(Moduli[1]), ResidueTable(Moduli[2])} {}

void LetterTally::AddLetters(std::string_view letters) {
    if (AllCapitals(letters)) {
        Hold(letters);
    } else {
        Hold(CapitalsOf(letters));
    }
}

void LetterTally::Hold(std::string_view capitals) {
    while (!capitals.empty()) {
        const std::size_t n = std::min(capitals.size(), BatchLetters);
        std::memcpy(ReserveCapitals(n), capitals.data(), n);
        CommitCapitals(n);
        capitals.remove_prefix(n);
    }
}

char* LetterTally::ReserveCapitals(std::size_t n) {
    if (n > BatchLetters) {
        throw std::invalid_argument("more room than a batch asked for");
    }
    if (!Held) {
        Held.reset(new char[BatchLetters]); // left uninitialized: every letter is written first
    }
    if (BatchLetters - HeldLetters < n) {
        AddHeld();
    }
    return Held.get() + HeldLetters;
}

void LetterTally::CommitCapitals(std::size_t n) {
    HeldLetters += n;
    LetterTotal += n;
}

void LetterTally::AddHeld() const {
    if (HeldLetters > 0) {
        Shifts.AddLetters(std::string_view(Held.get(), HeldLetters));
        AddCapitals(std::string_view(Held.get(), HeldLetters));
        HeldLetters = 0;
    }
}

// Counts the held letters and moves the bit slices to the counters that the queries read.
void LetterTally::Settle() const {
    AddHeld();
    for (ResidueTable& table : Tables) {
        table.FoldSliced();
    }
}

void LetterTally::AddCapitals(std::string_view letters) const {
    while (!letters.empty()) {
        // Each ended text lowers the capacity, which may then lie below the letters added.
        const Number capacity = (CounterLimit - 1 - TextsSinceFlush) * SmallestModulus;
        if (SinceFlush >= capacity) {
            Flush();
            continue;
        }
        const auto n =
            static_cast<std::size_t>(std::min<Number>(letters.size(), capacity - SinceFlush));
        AddRun(reinterpret_cast<const unsigned char*>(letters.data()), n);
        SinceFlush += n;
        letters.remove_prefix(n);
    }
}

// Where the level in use slices rounds and the letters span whole rounds of a modulus, those go by
// the vector code, table by table; the rest by one scalar pass for the three tables.
void LetterTally::AddRun(const unsigned char* letters, std::size_t n) const {
    static const kernels::SlicedRoundsKernel addSliced = PickKernel<kernels::SlicedRoundsKernel>(
        nullptr, nullptr, LETTERSTAT_X86_KERNEL(kernels::avx512::AddSlicedRounds), nullptr);
    if (addSliced == nullptr || n < 2 * static_cast<std::size_t>(Tables[1].Modulus)) {
        AddScalar(letters, n);
        return;
    }
    for (ResidueTable& table : Tables) {
        const auto modulus = static_cast<std::size_t>(table.Modulus);
        const std::size_t head =
            std::min(n, (modulus - static_cast<std::size_t>(table.Residue)) % modulus);
        AddToTable(table, letters, head);
        const std::size_t rounds = (n - head) / modulus;
        if (rounds > 0) {
            if (table.Sliced.empty()) {
                table.Sliced.assign(SliceGroups(modulus) * LevelWords, 0);
            }
            addSliced(table.Sliced.data(), table.Fresh.data(), modulus, letters + head, rounds);
            table.SlicedHoldsCounts = true;
        }
        const std::size_t tail = head + rounds * modulus;
        AddToTable(table, letters + tail, n - tail);
    }
}

// Letters at successive residues of one table, from its current one on.
void LetterTally::AddToTable(ResidueTable& table, const unsigned char* letters, std::size_t n) {
    const auto modulus = static_cast<std::size_t>(table.Modulus);
    auto residue = static_cast<std::size_t>(table.Residue);
    std::uint16_t* const counts = table.Fresh.data();
    for (std::size_t i = 0; i < n; ++i) {
        ++counts[residue * LetterCount + static_cast<std::size_t>(letters[i] - 'A')];
        residue = residue + 1 == modulus ? 0 : residue + 1;
    }
    table.Residue = static_cast<int>(residue);
}

// One pass for the three tables, in runs up to the next wrap of any residue, so that no letter
// needs a test.
void LetterTally::AddScalar(const unsigned char* letters, std::size_t n) const {
    ResidueTable& a = Tables[0];
    ResidueTable& b = Tables[1];
    ResidueTable& c = Tables[2];
    const auto ma = static_cast<std::size_t>(a.Modulus);
    const auto mb = static_cast<std::size_t>(b.Modulus);
    const auto mc = static_cast<std::size_t>(c.Modulus);
    while (n > 0) {
        const auto ra = static_cast<std::size_t>(a.Residue);
        const auto rb = static_cast<std::size_t>(b.Residue);
        const auto rc = static_cast<std::size_t>(c.Residue);
        const std::size_t run = std::min({n, ma - ra, mb - rb, mc - rc});
        // The counters of each table's current residue; a letter's is found by one add.
        std::uint16_t* ca = a.Fresh.data() + ra * LetterCount;
        std::uint16_t* cb = b.Fresh.data() + rb * LetterCount;
        std::uint16_t* cc = c.Fresh.data() + rc * LetterCount;
        const auto add = [&](std::size_t letter, std::size_t row) {
            ++ca[row + letter];
            ++cb[row + letter];
            ++cc[row + letter];
        };
        // Four letters a step, their rows at fixed distances from the step's.
        constexpr std::size_t Step = 4;
        std::size_t i = 0;
        for (; i + Step <= run; i += Step) {
            for (std::size_t k = 0; k < Step; ++k) {
                add(letters[i + k] - std::size_t{'A'}, k * LetterCount);
            }
            ca += Step * LetterCount;
            cb += Step * LetterCount;
            cc += Step * LetterCount;
        }
        for (; i < run; ++i) {
            add(letters[i] - std::size_t{'A'}, 0);
            ca += LetterCount;
            cb += LetterCount;
            cc += LetterCount;
        }
        letters += run;
        n -= run;
        a.Residue = static_cast<int>((ra + run) % ma);
        b.Residue = static_cast<int>((rb + run) % mb);
        c.Residue = static_cast<int>((rc + run) % mc);
    }
}

void LetterTally::EndText() {
    AddHeld();
    Shifts.EndText();
    for (ResidueTable& table : Tables) {
        table.Residue = 0;
    }
    if (++TextsSinceFlush == TextsBeforeFlush) {
        Flush();
    }
}

void LetterTally::Flush() const {
    for (ResidueTable& table : Tables) {
        table.Flush();
    }
    SinceFlush = 0;
    TextsSinceFlush = 0;
}

LetterCountArray LetterTally::Counts() const {
    return ColumnCounts(1).front();
}

const AutocorrelationArray& LetterTally::Autocorrelation() const {
    AddHeld();
    return Shifts.Coincidences();
}

const LetterTally::ResidueTable& LetterTally::TableFor(int period) const {
    for (const ResidueTable& table : Tables) {
        if (table.Modulus % period == 0) {
            return table;
        }
    }
    throw std::invalid_argument("period out of range");
}

// Position k stands in residue k mod M; since p divides M, its column k mod p is that residue
// mod p.
std::vector<LetterCountArray> LetterTally::ColumnCounts(int period) const {
    if (period < 1 || period > MaxPeriod) {
        throw std::invalid_argument("period out of range");
    }
    Settle();
    const ResidueTable& table = TableFor(period);
    std::vector<LetterCountArray> columns(static_cast<std::size_t>(period), LetterCountArray{});
    // Row by row, the residue's 26 counters side by side.
    const auto addRows = [&](const auto& counters) {
        std::size_t column = 0;
        for (std::size_t at = 0; at < counters.size(); at += LetterCount) {
            LetterCountArray& sums = columns[column];
            for (std::size_t letter = 0; letter < LetterCount; ++letter) {
                sums[letter] += counters[at + letter];
            }
            column = column + 1 == columns.size() ? 0 : column + 1;
        }
    };
    addRows(table.Fresh);
    if (!table.Flushed.empty()) {
        addRows(table.Flushed);
    }
    return columns;
}

} // namespace letterstat
