#include "engine/solvers/PlayfairSolver.h"

#include "engine/ciphers/PlayfairCipher.h"

#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/words/WordTable.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace letterstat {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Side = 5;
constexpr int Places = Side * Side;
constexpr unsigned LetterJ = 'J' - 'A';
constexpr std::uint8_t FillerX = 'X' - 'A' - 1; // in the alphabet without J
constexpr std::uint8_t FillerQ = 'Q' - 'A' - 1;

// A square as the search holds it: the letter at each place, 0 for A to 24 for Z in the
// alphabet without J.
using Square = std::array<std::uint8_t, Places>;

// The place of each letter in a square.
using Spots = std::array<std::uint8_t, Places>;

Spots PlacesOf(const Square& square) {
    Spots where{};
    for (std::uint8_t place = 0; place < Places; ++place) {
        where[square[place]] = place;
    }
    return where;
}

// The capital of a letter of the square.
char Capital(unsigned letter) {
    return static_cast<char>('A' + (letter < LetterJ ? letter : letter + 1));
}

// The places of a plaintext pair.
struct PlacePair {
    std::uint8_t First;
    std::uint8_t Second;
};

// The places of the plaintext pair of every pair of places of a cipher pair: the rules of
// deciphering speak of places only, so one table serves every square.
constexpr std::array<PlacePair, Places * Places> MakeDecipherPlaces() {
    std::array<PlacePair, Places * Places> table{};
    for (int a = 0; a < Places; ++a) {
        for (int b = 0; b < Places; ++b) {
            const SquarePlaces places = PlayfairPlaces(a, b, CipherDirection::Decipher);
            table[static_cast<std::size_t>(a * Places + b)] = {
                static_cast<std::uint8_t>(places.First), static_cast<std::uint8_t>(places.Second)};
        }
    }
    return table;
}

constexpr std::array<PlacePair, Places* Places> DecipherPlaces = MakeDecipherPlaces();

// The capitals of the ciphertext as letters of the square, J read as I, other bytes skipped;
// an odd last letter is left out, as it belongs to no pair.
std::vector<std::uint8_t> CipherLetters(std::string_view text) {
    std::vector<std::uint8_t> letters;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            const auto letter = static_cast<unsigned>(c - 'A');
            letters.push_back(static_cast<std::uint8_t>(
                letter <= LetterJ ? (letter == LetterJ ? letter - 1 : letter) : letter - 1));
        }
    }
    letters.resize(letters.size() / 2 * 2);
    return letters;
}

// The time budget within what the clock can add: from no time to about eleven days.
double Budget(double seconds) {
    return std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 1e6);
}

// The letters from A to Z without J, in order.
Square AlphabetSquare() {
    Square square{};
    for (std::uint8_t place = 0; place < Places; ++place) {
        square[place] = place;
    }
    return square;
}

// The rearrangements of a square that a walk tries; a swap of two letters most often.
void SwapPlaces(Square& square, int a, int b) {
    std::swap(square[static_cast<std::size_t>(a)], square[static_cast<std::size_t>(b)]);
}

void SwapRows(Square& square, int a, int b) {
    for (int column = 0; column < Side; ++column) {
        SwapPlaces(square, a * Side + column, b * Side + column);
    }
}

void SwapColumns(Square& square, int a, int b) {
    for (int row = 0; row < Side; ++row) {
        SwapPlaces(square, row * Side + a, row * Side + b);
    }
}

// Rows as columns: the pairs of a row become those of a column, and each rectangle's plaintext
// pair is read the other way round, so it is a near neighbour of the square.
void Transpose(Square& square) {
    for (int row = 0; row < Side; ++row) {
        for (int column = row + 1; column < Side; ++column) {
            SwapPlaces(square, row * Side + column, column * Side + row);
        }
    }
}

void ReverseRows(Square& square) {
    SwapRows(square, 0, 4);
    SwapRows(square, 1, 3);
}

void ReverseColumns(Square& square) {
    SwapColumns(square, 0, 4);
    SwapColumns(square, 1, 3);
}

// The quadgram table for the 25 letters of a square, one byte a quadgram on an even grid from
// the lowest value to the highest: a quarter of the floats, so that it stays in the processor's
// nearer cache, and sums of whole numbers, so that equal plaintexts score exactly alike.
class SquareQuadgrams {
public:
    static constexpr std::uint32_t Size = Places * Places * Places * Places;

    explicit SquareQuadgrams(const QuadgramTable& table) : Levels(Size) {
        const float* logs = table.Values();
        float lowest = logs[0], highest = logs[0];
        ForEach([&](std::uint32_t, std::uint32_t index) {
            lowest = std::min(lowest, logs[index]);
            highest = std::max(highest, logs[index]);
        });
        Step = highest > lowest ? (static_cast<double>(highest) - lowest) / 255 : 1.0;
        ForEach([&](std::uint32_t mine, std::uint32_t index) {
            Levels[mine] = static_cast<std::uint8_t>(std::lround((logs[index] - lowest) / Step));
        });
    }

    static std::uint32_t Index(unsigned a, unsigned b, unsigned c, unsigned d) {
        return ((a * Places + b) * Places + c) * Places + d;
    }

    const std::uint8_t* Values() const { return Levels.data(); }

    // The log-probability of one step of the grid.
    double StepValue() const { return Step; }

private:
    // Calls visit(own index, index in the table of 26 letters) for every quadgram.
    template <typename Visit> static void ForEach(Visit visit) {
        std::uint32_t mine = 0;
        for (unsigned a = 0; a < Places; ++a) {
            for (unsigned b = 0; b < Places; ++b) {
                for (unsigned c = 0; c < Places; ++c) {
                    for (unsigned d = 0; d < Places; ++d) {
                        visit(mine++, QuadgramTable::Index(Code(a), Code(b), Code(c), Code(d)));
                    }
                }
            }
        }
    }

    static unsigned Code(unsigned letter) { return static_cast<unsigned>(Capital(letter) - 'A'); }

    std::vector<std::uint8_t> Levels;
    double Step = 1;
};

// The search: walks from random squares, each ended by a climb to its top. Letters are
// numbered 0 to 24 in the alphabet without J.
class SquareSearch {
public:
    SquareSearch(std::vector<std::uint8_t> cipher, const QuadgramTable& table,
                 const PlayfairSettings& settings)
        : Cipher(std::move(cipher)), Plain(Cipher.size()), Read(Cipher.size()),
          Letters(Cipher.size()), Best(Cipher.size() + 1), Quadgrams(table),
          Levels(Quadgrams.Values()), Random(settings.Seed), Now(settings.Now),
          Deadline(Now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(Budget(settings.Seconds)))),
          Steps(settings.Steps),
          Temperature(std::max(settings.Temperature, 1e-9) * static_cast<double>(Cipher.size()) /
                      Quadgrams.StepValue()),
          Hopeless(-40 * Temperature) {}

    Square RandomSquare() {
        Square square = AlphabetSquare();
        for (int i = Places - 1; i > 0; --i) {
            SwapPlaces(square, i,
                       static_cast<int>(Random.Below(static_cast<std::uint64_t>(i) + 1)));
        }
        return square;
    }

    bool TimeLeft() const { return Now() < Deadline; }

    // The plaintext of the square, in capitals.
    Text Plaintext(const Square& square) {
        Score(square);
        Text text(Plain.size(), ' ');
        std::transform(Plain.begin(), Plain.end(), text.begin(),
                       [](std::uint8_t letter) { return Capital(letter); });
        return text;
    }

    // The quadgram score of the square's plaintext, in steps of the grid above its lowest value.
    int Score(const Square& square) {
        std::array<std::uint8_t, Places> place{};
        for (std::uint8_t p = 0; p < Places; ++p) {
            place[square[p]] = p;
        }
        // Through local pointers: a store of a byte could alias the members.
        const std::uint8_t* cipher = Cipher.data();
        std::uint8_t* plain = Plain.data();
        const std::size_t n = Cipher.size();
        for (std::size_t i = 0; i < n; i += 2) {
            const PlacePair pair = DecipherPlaces[place[cipher[i]] * Places + place[cipher[i + 1]]];
            plain[i] = square[pair.First];
            plain[i + 1] = square[pair.Second];
        }
        const std::uint8_t* read = Read.data();
        const std::size_t kept = DropFillers(plain, n, Read.data());
        Kept = kept;
        const std::uint8_t* levels = Levels;
        // Two sums, so that the additions need not wait for each other's loads.
        int even = 0, odd = 0;
        std::size_t i = 3;
        for (; i + 1 < kept; i += 2) {
            even += levels[SquareQuadgrams::Index(read[i - 3], read[i - 2], read[i - 1], read[i])];
            odd += levels[SquareQuadgrams::Index(read[i - 2], read[i - 1], read[i], read[i + 1])];
        }
        if (i < kept) {
            even += levels[SquareQuadgrams::Index(read[i - 3], read[i - 2], read[i - 1], read[i])];
        }
        return even + odd;
    }

    // The same score as Score in one pass, without keeping the plaintext: each pair deciphered,
    // its letters read once the next pair tells whether its second one is a filler, and each
    // letter read ends a quadgram from the three before it.
    int WalkScore(const Square& square, const Spots& where) const {
        const std::uint8_t* cipher = Cipher.data();
        const std::uint8_t* levels = Levels;
        const std::size_t n = Cipher.size();
        unsigned first = 0, second = 0, third = 0; // the last three letters read
        std::size_t read = 0;
        int sum = 0;
        const auto take = [&](unsigned letter) {
            if (read >= 3) {
                sum += levels[SquareQuadgrams::Index(first, second, third, letter)];
            }
            ++read;
            first = second;
            second = third;
            third = letter;
        };
        PlacePair pair = DecipherPlaces[where[cipher[0]] * Places + where[cipher[1]]];
        unsigned a = square[pair.First], b = square[pair.Second];
        for (std::size_t i = 2; i < n; i += 2) {
            pair = DecipherPlaces[where[cipher[i]] * Places + where[cipher[i + 1]]];
            const unsigned nextA = square[pair.First], nextB = square[pair.Second];
            take(a);
            if (!IsFiller(a, b, nextA)) {
                take(b);
            }
            a = nextA;
            b = nextB;
        }
        take(a);
        if (!IsFiller(a, b, a)) {
            take(b);
        }
        return sum;
    }

    // One walk of Metropolis steps at the fixed temperature from the square, which ends as the
    // best square it met; false if the time ran out.
    bool Walk(Square& square, int& score) {
        Spots where = PlacesOf(square);
        score = WalkScore(square, where);
        Square best = square;
        int bestScore = score;
        for (unsigned step = 0; step < Steps; ++step) {
            if (step % 4096 == 0 && step > 0 && !TimeLeft()) {
                return false;
            }
            Square tried = square;
            Spots triedWhere = where;
            Rearrange(tried, triedWhere);
            const int next = WalkScore(tried, triedWhere);
            const int delta = next - score;
            if (delta >= 0 || (delta > Hopeless && Uniform() < std::exp(delta / Temperature))) {
                square = tried;
                where = triedWhere;
                score = next;
                if (score > bestScore) {
                    bestScore = score;
                    best = square;
                }
            }
        }
        square = best;
        score = bestScore;
        return true;
    }

    // Takes every letter swap, row swap, column swap and reflection that raises the score until
    // none does; false if the time ran out.
    bool Climb(Square& square, int& score) {
        double value = Score(square);
        const bool finished = ClimbBy(square, value, [&](const Square& tried) {
            return static_cast<double>(WalkScore(tried, PlacesOf(tried)));
        });
        score = Score(square);
        return finished;
    }

    // The quadgram score plus the word score of the plaintext without its fillers: both are
    // base-10 log-probabilities, so the sum scores the text under both models at once.
    double CombinedScore(const Square& square, const WordTable& words) {
        const double quadgrams = Score(square) * Quadgrams.StepValue();
        for (std::size_t i = 0; i < Kept; ++i) {
            Letters[i] = static_cast<std::uint8_t>(Capital(Read[i]) - 'A');
        }
        return quadgrams + words.ScoreLetters(Letters.data(), Kept, Best.data());
    }

    // Climbs as Climb does by the combined score; false if the time ran out.
    bool Polish(Square& square, double& combined, const WordTable& words) {
        combined = CombinedScore(square, words);
        return ClimbBy(square, combined,
                       [&](const Square& tried) { return CombinedScore(tried, words); });
    }

private:
    template <typename Value> bool ClimbBy(Square& square, double& score, Value value) {
        bool improved = true;
        while (improved) {
            if (!TimeLeft()) {
                return false;
            }
            improved = false;
            const auto keep = [&](const Square& tried) {
                const double next = value(tried);
                if (next > score + 1e-9) {
                    square = tried;
                    score = next;
                    improved = true;
                }
            };
            for (int a = 0; a < Places - 1; ++a) {
                for (int b = a + 1; b < Places; ++b) {
                    Square tried = square;
                    SwapPlaces(tried, a, b);
                    keep(tried);
                }
            }
            for (int a = 0; a < Side - 1; ++a) {
                for (int b = a + 1; b < Side; ++b) {
                    Square rows = square;
                    SwapRows(rows, a, b);
                    keep(rows);
                    Square columns = square;
                    SwapColumns(columns, a, b);
                    keep(columns);
                }
            }
            Square transposed = square;
            Transpose(transposed);
            keep(transposed);
        }
        return true;
    }

    // Whether the second letter of a plaintext pair looks like a filler, by the letter after it
    // (for the last pair, its first letter again), as DropFillers reads it.
    static bool IsFiller(unsigned first, unsigned second, unsigned after) {
        return (second == FillerX && after == first && first != FillerX) ||
               (first == FillerX && second == FillerQ && after == FillerX);
    }

    // Copies the plaintext to read without the letters that look like fillers: an X between
    // two equal letters, a Q between two X and the filler of the last pair. A filler is rare in
    // the language, so a square that reads it as a common letter would score above the true
    // one. Returns the letters kept.
    static std::size_t DropFillers(const std::uint8_t* plain, std::size_t n, std::uint8_t* read) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; i += 2) {
            const std::uint8_t first = plain[i];
            const std::uint8_t second = plain[i + 1];
            const std::uint8_t after = i + 2 == n ? first : plain[i + 2];
            const bool filler = IsFiller(first, second, after);
            read[kept] = first;
            read[kept + 1] = second;
            kept += filler ? 1 : 2;
        }
        return kept;
    }

    double Uniform() { return static_cast<double>(Random.Next() >> 11) * 0x1.0p-53; }

    // A number from 0 to bound - 1 from the high bits of the generator, by a multiplication
    // rather than a division: the bias, below 2^-32, does not matter to a search.
    int Below(int bound) {
        return static_cast<int>(((Random.Next() >> 32) * static_cast<std::uint64_t>(bound)) >> 32);
    }

    // Rearranges the square and brings the places of its letters up to date.
    void Rearrange(Square& square, Spots& where) {
        if (Below(10) < 9) {
            const int a = Below(Places);
            const int b = (a + 1 + Below(Places - 1)) % Places;
            SwapPlaces(square, a, b);
            where[square[static_cast<std::size_t>(a)]] = static_cast<std::uint8_t>(a);
            where[square[static_cast<std::size_t>(b)]] = static_cast<std::uint8_t>(b);
            return;
        }
        const int a = Below(Side);
        const int b = (a + 1 + Below(Side - 1)) % Side;
        switch (Below(5)) {
        case 0:
            SwapRows(square, a, b);
            break;
        case 1:
            SwapColumns(square, a, b);
            break;
        case 2:
            Transpose(square);
            break;
        case 3:
            ReverseRows(square);
            break;
        default:
            ReverseColumns(square);
            break;
        }
        where = PlacesOf(square);
    }

    std::vector<std::uint8_t> Cipher;  // the cipher pairs, letter by letter
    std::vector<std::uint8_t> Plain;   // their plaintext under the square being scored
    std::vector<std::uint8_t> Read;    // the plaintext without what looks like fillers
    std::size_t Kept = 0;              // the letters of Read
    std::vector<std::uint8_t> Letters; // Read as 0 for A to 25 for Z, for the word score
    std::vector<double> Best;          // room for the word score's best readings
    SquareQuadgrams Quadgrams;
    const std::uint8_t* Levels;
    SplitMix64 Random;
    const SearchClock& Now;
    Clock::time_point Deadline;
    unsigned Steps;
    double Temperature; // for the whole text, in steps of the grid
    double Hopeless;    // a loss so large that its chance, below e^-40, is not drawn for
};

// Of the 25 squares that encipher alike (each row and each column shifted round), the one that
// ends in the longest run of letters in alphabetical order, as a keyword square ends in the rest
// of the alphabet; then the one with the most neighbours in that order, then the first in it.
Square Canonical(const Square& square) {
    Square best = square;
    std::pair<int, int> bestOrder{-1, -1};
    for (int down = 0; down < Side; ++down) {
        for (int right = 0; right < Side; ++right) {
            Square shifted{};
            for (int place = 0; place < Places; ++place) {
                const int row = (place / Side + down) % Side;
                const int column = (place % Side + right) % Side;
                shifted[static_cast<std::size_t>(place)] =
                    square[static_cast<std::size_t>(row * Side + column)];
            }
            int tail = 1;
            while (tail < Places && shifted[Places - tail - 1] < shifted[Places - tail]) {
                ++tail;
            }
            int rising = 0;
            for (std::size_t place = 1; place < Places; ++place) {
                rising += shifted[place] > shifted[place - 1] ? 1 : 0;
            }
            const std::pair<int, int> order{tail, rising};
            if (order > bestOrder || (order == bestOrder && shifted < best)) {
                best = shifted;
                bestOrder = order;
            }
        }
    }
    return best;
}

// A walk's top: its square and quadgram score.
struct PolishedSquare {
    Square Key;
    int Score;
};

// Keeps the room best tops of distinct scores, best first.
void KeepTop(std::vector<PolishedSquare>& tops, const PolishedSquare& top, std::size_t room) {
    for (const PolishedSquare& kept : tops) {
        if (kept.Score == top.Score) {
            return;
        }
    }
    const auto place = std::find_if(tops.begin(), tops.end(), [&](const PolishedSquare& kept) {
        return kept.Score < top.Score;
    });
    room = std::max<std::size_t>(room, 1);
    if (static_cast<std::size_t>(place - tops.begin()) < room) {
        tops.insert(place, top);
        tops.resize(std::min(tops.size(), room));
    }
}

PlayfairKey ToKey(const Square& square) {
    PlayfairKey key;
    for (std::size_t place = 0; place < Places; ++place) {
        key.Square[place] = Capital(square[place]);
    }
    return key;
}

} // namespace

PlayfairSolution SolvePlayfair(std::string_view ciphertext, const QuadgramTable& table,
                               const WordTable& words, const PlayfairSettings& settings) {
    PlayfairSolution solution;
    std::vector<std::uint8_t> cipher = CipherLetters(ciphertext);
    Square best = AlphabetSquare();
    if (cipher.size() < 4) {
        solution.Key = ToKey(best);
        return solution;
    }
    SquareSearch search(std::move(cipher), table, settings);
    int bestScore = 0;
    std::vector<PolishedSquare> tops;
    unsigned reached = 0; // runs that ended on the best score
    while (solution.Restarts < settings.MostRuns && reached < settings.ConfirmingRuns) {
        if (solution.Restarts > 0 && !search.TimeLeft()) {
            solution.OutOfTime = true;
            break;
        }
        Square square = search.RandomSquare();
        int score = 0;
        const bool finished = search.Walk(square, score) && search.Climb(square, score);
        ++solution.Restarts;
        KeepTop(tops, {square, score}, settings.PolishedTops);
        if (solution.Restarts == 1 || score > bestScore) {
            best = square;
            bestScore = score;
            reached = 1;
        } else if (score == bestScore) {
            ++reached;
        }
        if (!finished) {
            solution.OutOfTime = true;
            break;
        }
    }
    // The tops polished on quadgrams and words while there is time, the rest only scored so.
    double bestCombined = -std::numeric_limits<double>::infinity();
    for (PolishedSquare& top : tops) {
        double combined = 0;
        if (solution.OutOfTime) {
            combined = search.CombinedScore(top.Key, words);
        } else if (!search.Polish(top.Key, combined, words)) {
            solution.OutOfTime = true;
        }
        if (combined > bestCombined) {
            best = top.Key;
            bestCombined = combined;
        }
    }
    const Square canonical = Canonical(best);
    solution.Key = ToKey(canonical);
    solution.Score = table.Score(search.Plaintext(canonical));
    return solution;
}

} // namespace letterstat
