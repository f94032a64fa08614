#include "LetterTally.h"

#include <stdexcept>

namespace letterstat {
namespace {

// 5040 = 16 * 9 * 5 * 7 is a multiple of 1 to 10, 12, 14, 15, 16, 18 and 20; 143 = 11 * 13 and
// 323 = 17 * 19 take the rest.
constexpr std::array<int, 3> Moduli = {5040, 143, 323};

} // namespace

LetterTally::ResidueTable::ResidueTable(int modulus)
    : Modulus(modulus), Cells(static_cast<std::size_t>(modulus) * LetterCount, 0) {}

LetterTally::LetterTally()
    : Tables{ResidueTable(Moduli[0]), ResidueTable(Moduli[1]), ResidueTable(Moduli[2])} {}

void LetterTally::AddLetters(std::string_view letters) {
    for (ResidueTable& table : Tables) {
        Number* const cells = table.Cells.data();
        int residue = table.Residue;
        for (const char c : letters) {
            const auto letter = static_cast<unsigned>(static_cast<unsigned char>(c) - 'A');
            if (letter >= LetterCount) {
                continue;
            }
            ++cells[static_cast<std::size_t>(residue) * LetterCount + letter];
            residue = residue + 1 == table.Modulus ? 0 : residue + 1;
        }
        table.Residue = residue;
    }
    for (const char c : letters) {
        LetterTotal += c >= 'A' && c <= 'Z';
    }
}

void LetterTally::EndText() {
    for (ResidueTable& table : Tables) {
        table.Residue = 0;
    }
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
            column[letter] += table.Cells[static_cast<std::size_t>(residue) * LetterCount + letter];
        }
    }
    return columns;
}

} // namespace letterstat
