#include "LetterTally.h"

#include "CapitalLetters.h"

#include <algorithm>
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

} // namespace

LetterTally::ResidueTable::ResidueTable(int modulus)
    : Modulus(modulus), Fresh(static_cast<std::size_t>(modulus) * LetterCount, 0) {}

void LetterTally::ResidueTable::Flush() {
    Flushed.resize(Fresh.size(), 0);
    for (std::size_t i = 0; i < Fresh.size(); ++i) {
        Flushed[i] += Fresh[i];
        Fresh[i] = 0;
    }
}

Number LetterTally::ResidueTable::Cell(int residue, int letter) const {
    const std::size_t i = static_cast<std::size_t>(letter) * static_cast<std::size_t>(Modulus) +
                          static_cast<std::size_t>(residue);
    return (Flushed.empty() ? 0 : Flushed[i]) + Fresh[i];
}

LetterTally::LetterTally()
    : Tables{ResidueTable(Moduli[0]), ResidueTable(Moduli[1]), ResidueTable(Moduli[2])} {}

void LetterTally::AddLetters(std::string_view letters) {
    if (AllCapitals(letters)) {
        AddCapitals(letters);
    } else {
        AddCapitals(CapitalsOf(letters));
    }
}

void LetterTally::AddCapitals(std::string_view letters) {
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
        LetterTotal += n;
        letters.remove_prefix(n);
    }
}

// One pass for the three tables, in runs up to the next wrap of any residue, so that no letter
// needs a test.
void LetterTally::AddRun(const unsigned char* letters, std::size_t n) {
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
        std::uint16_t* const ca = a.Fresh.data() + ra;
        std::uint16_t* const cb = b.Fresh.data() + rb;
        std::uint16_t* const cc = c.Fresh.data() + rc;
        for (std::size_t i = 0; i < run; ++i) {
            const std::size_t letter = letters[i] - 'A';
            ++ca[letter * ma + i];
            ++cb[letter * mb + i];
            ++cc[letter * mc + i];
        }
        letters += run;
        n -= run;
        a.Residue = static_cast<int>((ra + run) % ma);
        b.Residue = static_cast<int>((rb + run) % mb);
        c.Residue = static_cast<int>((rc + run) % mc);
    }
}

void LetterTally::EndText() {
    for (ResidueTable& table : Tables) {
        table.Residue = 0;
    }
    if (++TextsSinceFlush == TextsBeforeFlush) {
        Flush();
    }
}

void LetterTally::Flush() {
    for (ResidueTable& table : Tables) {
        table.Flush();
    }
    SinceFlush = 0;
    TextsSinceFlush = 0;
}

LetterCountArray LetterTally::Counts() const {
    return ColumnCounts(1).front();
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
    const ResidueTable& table = TableFor(period);
    std::vector<LetterCountArray> columns(static_cast<std::size_t>(period), LetterCountArray{});
    for (int residue = 0; residue < table.Modulus; ++residue) {
        LetterCountArray& column = columns[static_cast<std::size_t>(residue % period)];
        for (int letter = 0; letter < LetterCount; ++letter) {
            column[letter] += table.Cell(residue, letter);
        }
    }
    return columns;
}

} // namespace letterstat
