#include "engine/solvers/AdfgxSolver.h"

#include "engine/solvers/ColumnMoves.h"

#include "engine/ciphers/AdfgxCipher.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/statistics/ReferenceTable.h"
#include "engine/words/WordTable.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace letterstat {

namespace {

using Clock = std::chrono::steady_clock;
using Symbols = std::vector<std::uint8_t>; // coordinates 0 to 4, or pair symbols 0 to 24
// The place at which each plaintext column is read, 0-based: the inverse of the key's order.
using Place = std::array<std::uint8_t, MaxAdfgxColumns>;

constexpr int Side = 5;
constexpr int SymbolCount = Side * Side;

double Budget(double seconds) {
    return std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 1e6);
}

// The coordinates of the ADFGX letters of the text, an even number of them.
Symbols Coordinates(std::string_view text) {
    Symbols coordinates;
    for (const char c : text) {
        for (int i = 0; i < Side; ++i) {
            if (c == AdfgxLetters[i]) {
                coordinates.push_back(static_cast<std::uint8_t>(i));
            }
        }
    }
    coordinates.resize(coordinates.size() / 2 * 2);
    return coordinates;
}

// The base-10 logarithms of the German letter shares, J counted as I, from the largest down:
// matched by rank to the pairs' counts they give the likelihood of the best substitution.
std::array<double, SymbolCount> RankedGermanLogs() {
    std::array<double, LetterCount> shares = GermanReference().Shares;
    shares['I' - 'A'] += shares['J' - 'A'];
    shares['J' - 'A'] = 0;
    std::sort(shares.begin(), shares.end(), std::greater<>());
    std::array<double, SymbolCount> logs{};
    for (int k = 0; k < SymbolCount; ++k) {
        // A letter the corpus lacks stands for as rare as one in a million.
        logs[static_cast<std::size_t>(k)] =
            std::log10(std::max(shares[static_cast<std::size_t>(k)], 1e-6));
    }
    return logs;
}

// The coordinate pairs of the ciphertext under any order of one number of columns: where each
// pair's two coordinates stand in the columns of the un-transposed text, so that the pairs of an
// order are read straight from the ciphertext.
class PairReader {
public:
    PairReader(const Symbols& cipher, int columns) : Cipher(cipher), Columns(columns) {
        const std::size_t n = static_cast<std::size_t>(columns);
        for (std::size_t p = 0; p < cipher.size(); ++p) {
            Column.push_back(static_cast<std::uint8_t>(p % n));
            Row.push_back(static_cast<std::uint32_t>(p / n));
        }
        for (std::size_t c = 0; c < n; ++c) {
            Lengths[c] = ColumnLength(cipher.size(), n, c);
        }
    }

    int AdfgxColumnCount() const { return Columns; }
    std::size_t Pairs() const { return Cipher.size() / 2; }

    // The pair symbols 5 * row + column of the order, Pairs() of them.
    void Read(const Place& place, std::uint8_t* out) const {
        const std::uint8_t* column[MaxAdfgxColumns];
        Starts(place, column);
        for (std::size_t i = 0, p = 0; i < Pairs(); ++i, p += 2) {
            out[i] = static_cast<std::uint8_t>(Side * column[Column[p]][Row[p]] +
                                               column[Column[p + 1]][Row[p + 1]]);
        }
    }

    // The log-likelihood of the pairs' counts under German letter shares matched by rank.
    double CountScore(const Place& place) const {
        static const std::array<double, SymbolCount> logs = RankedGermanLogs();
        const std::uint8_t* column[MaxAdfgxColumns];
        Starts(place, column);
        std::array<std::uint32_t, SymbolCount> counts{};
        for (std::size_t i = 0, p = 0; i < Pairs(); ++i, p += 2) {
            ++counts[static_cast<std::size_t>(Side * column[Column[p]][Row[p]] +
                                              column[Column[p + 1]][Row[p + 1]])];
        }
        std::sort(counts.begin(), counts.end(), std::greater<>());
        double score = 0;
        for (std::size_t k = 0; k < counts.size() && counts[k] > 0; ++k) {
            score += counts[k] * logs[k];
        }
        return score;
    }

private:
    // Where each plaintext column's coordinates begin in the ciphertext.
    void Starts(const Place& place, const std::uint8_t** column) const {
        const std::size_t n = static_cast<std::size_t>(Columns);
        std::size_t lengthAt[MaxAdfgxColumns];
        for (std::size_t c = 0; c < n; ++c) {
            lengthAt[place[c]] = Lengths[c];
        }
        std::size_t startAt[MaxAdfgxColumns];
        std::size_t next = 0;
        for (std::size_t k = 0; k < n; ++k) {
            startAt[k] = next;
            next += lengthAt[k];
        }
        for (std::size_t c = 0; c < n; ++c) {
            column[c] = Cipher.data() + startAt[place[c]];
        }
    }

    const Symbols& Cipher;
    int Columns;
    std::vector<std::uint8_t> Column; // of each coordinate of the un-transposed text
    std::vector<std::uint32_t> Row;
    std::array<std::size_t, MaxAdfgxColumns> Lengths{};
};

// The best order found for one number of columns, and the state of its climbs.
struct AdfgxColumnCount {
    int Columns;
    Place Best{};
    double BestScore = 0;
    bool Found = false;
    bool Done = false;
    unsigned Stable = 0;  // climbs in a row that found nothing better
    unsigned Reached = 0; // climbs that ended on the best score
};

// The count score with the probability of its order.
double Adjusted(const AdfgxColumnCount& count) {
    return count.BestScore + OrderLogProbability(count.Columns);
}

// Compares numbers of columns by the count score with the probability of its order, so that the
// many orders of many columns do not win by their number alone; on a tie the fewer columns.
bool Better(const AdfgxColumnCount& a, const AdfgxColumnCount& b) {
    if (!a.Found || !b.Found) {
        return a.Found;
    }
    const double left = Adjusted(a);
    const double right = Adjusted(b);
    return left > right || (left == right && a.Columns < b.Columns);
}

// The random moves that shake the best order for the climbs that start from it.
constexpr int Kicks = 3;

// The search for the column order by the pairs' counts.
class AdfgxOrderSearch {
public:
    AdfgxOrderSearch(const Symbols& cipher, const AdfgxSettings& settings,
                     Clock::time_point deadline)
        : Settings(settings), Cipher(cipher), Random(settings.Seed), Deadline(deadline),
          CheckEvery(std::max<std::size_t>(1, (std::size_t{1} << 21) / (cipher.size() + 1))) {}

    bool TimeLeft() const { return Settings.Now() < Deadline; }

    // Every order in turn; false if the time ran out first.
    bool TryAll(AdfgxColumnCount& count) {
        const PairReader reader(Cipher, count.Columns);
        Place place{};
        std::iota(place.begin(), place.begin() + count.Columns, std::uint8_t{0});
        do {
            if (++Scored % CheckEvery == 0 && !TimeLeft()) {
                return false;
            }
            const double score = reader.CountScore(place);
            if (!count.Found || score > count.BestScore) {
                count.Best = place;
                count.BestScore = score;
                count.Found = true;
            }
        } while (std::next_permutation(place.begin(), place.begin() + count.Columns));
        count.Done = true;
        return true;
    }

    // One climb from a random order; false if the time ran out before its top.
    bool Climb(AdfgxColumnCount& count) {
        const int n = count.Columns;
        const PairReader reader(Cipher, n);
        std::vector<ColumnMove> moves = ColumnMovesOf(n);
        for (std::size_t i = moves.size() - 1; i > 0; --i) {
            std::swap(moves[i], moves[Random.Below(i + 1)]);
        }
        Place place{};
        const bool kicked = count.Found && Restarts % 2 == 1;
        if (kicked) {
            // Every other climb starts from the best order shaken by a few random moves.
            place = count.Best;
            for (int k = 0; k < Kicks; ++k) {
                place = AppliedMove(place, n, moves[Random.Below(moves.size())]);
            }
        } else {
            std::iota(place.begin(), place.begin() + n, std::uint8_t{0});
            for (int i = n - 1; i > 0; --i) {
                std::swap(place[static_cast<std::size_t>(i)],
                          place[Random.Below(static_cast<std::uint64_t>(i) + 1)]);
            }
        }
        double score = reader.CountScore(place);
        bool finished = true;
        std::size_t unchanged = 0;
        for (std::size_t m = 0; unchanged < moves.size(); m = (m + 1) % moves.size()) {
            if (++Scored % CheckEvery == 0 && !TimeLeft()) {
                finished = false;
                break;
            }
            const Place candidate = AppliedMove(place, n, moves[m]);
            const double candidateScore = reader.CountScore(candidate);
            if (candidateScore > score + 1e-9 * std::abs(score)) {
                place = candidate;
                score = candidateScore;
                unchanged = 0;
            } else {
                ++unchanged;
            }
        }
        ++Restarts;
        const double tolerance = 1e-9 * std::abs(count.BestScore);
        if (!count.Found || score > count.BestScore + tolerance) {
            count.Best = place;
            count.BestScore = score;
            count.Found = true;
            count.Stable = 0;
            count.Reached = 1;
        } else {
            ++count.Stable;
            // A shaken climb that falls back to the best order confirms nothing.
            count.Reached += !kicked && score >= count.BestScore - tolerance ? 1 : 0;
        }
        count.Done =
            count.Stable >= Settings.StableRestarts || count.Reached >= Settings.ConfirmingClimbs;
        return finished;
    }

    Number Restarts = 0;
    const AdfgxSettings& Settings;

private:
    const Symbols& Cipher;
    SplitMix64 Random;
    Clock::time_point Deadline;
    std::size_t CheckEvery; // orders scored between readings of the clock
    std::size_t Scored = 0;
};

// Every order that reads the same column pairs as the given one, with the text moved by some
// letters or in another order of its pairs of columns, so that their counts hardly tell them
// apart. With an even number of columns each row is a run of column pairs, which read the same
// pairs in any order but for the last row; with an odd number the pairs run on from row to row, so
// that the columns turned round by any number read the same pairs from one letter further on.
std::vector<Place> Arrangements(int n, const Place& place) {
    const std::size_t columns = static_cast<std::size_t>(n);
    std::vector<Place> found;
    if (n % 2 != 0) {
        for (std::size_t turn = 0; turn < columns; ++turn) {
            Place turned = place;
            for (std::size_t c = 0; c < columns; ++c) {
                turned[c] = place[(c + turn) % columns];
            }
            found.push_back(turned);
        }
        return found;
    }
    std::vector<std::size_t> block(columns / 2);
    std::iota(block.begin(), block.end(), 0);
    do {
        Place arranged = place;
        for (std::size_t b = 0; b < block.size(); ++b) {
            arranged[2 * b] = place[2 * block[b]];
            arranged[2 * b + 1] = place[2 * block[b] + 1];
        }
        found.push_back(arranged);
    } while (std::next_permutation(block.begin(), block.end()));
    return found;
}

// How often the symbols' bigrams and trigrams repeat: the same under every substitution, and
// higher where the symbols stand as the letters of German do.
Number Repeats(const Symbols& symbols) {
    std::vector<std::uint16_t> bigrams(SymbolCount * SymbolCount);
    std::vector<std::uint16_t> trigrams(SymbolCount * SymbolCount * SymbolCount);
    Number repeats = 0;
    for (std::size_t i = 0; i + 1 < symbols.size(); ++i) {
        const std::size_t bigram = symbols[i] * std::size_t{SymbolCount} + symbols[i + 1];
        repeats += bigrams[bigram]++;
        if (i + 2 < symbols.size()) {
            repeats += trigrams[bigram * SymbolCount + symbols[i + 2]]++;
        }
    }
    return repeats;
}

// The base-10 log-probability of a text as a chain: its first quadgram by the table, each later
// letter by its share among the letters that follow the three before it. Unlike the plain sum of
// quadgrams it tells the plaintext from itself moved on by a letter, whose last letter is not of
// the text: each scores every letter once.
class ChainScore {
public:
    explicit ChainScore(const QuadgramTable& table)
        : Table(table), Openings(LetterCount * LetterCount * LetterCount, Unknown) {}

    double operator()(const Text& letters) {
        const float* logs = Table.Values();
        double sum = 0;
        std::uint32_t window = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            window = window % (26 * 26 * 26) * 26 + static_cast<std::uint32_t>(letters[i] - 'A');
            if (i == 3) {
                sum += logs[window];
            } else if (i > 3) {
                sum += logs[window] - Opening(window / 26);
            }
        }
        return sum;
    }

private:
    static constexpr float Unknown = 1.0f; // above every logarithm of a probability

    // The log-probability of the trigram as the sum over its followers.
    float Opening(std::uint32_t trigram) {
        float& opening = Openings[trigram];
        if (opening == Unknown) {
            const float* row = Table.Values() + trigram * 26;
            const float top = *std::max_element(row, row + 26);
            double sum = 0;
            for (int d = 0; d < 26; ++d) {
                sum += std::pow(10.0, row[d] - top);
            }
            opening = top + static_cast<float>(std::log10(sum));
        }
        return opening;
    }

    const QuadgramTable& Table;
    std::vector<float> Openings; // by trigram, Unknown until needed
};

// Whether two texts of the same length are, but for a few letters, one moved by a few letters.
bool MovedBy(const Symbols& a, const Symbols& b) {
    constexpr std::ptrdiff_t most = 8;
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(a.size());
    for (std::ptrdiff_t d = -most; d <= most; ++d) {
        std::ptrdiff_t same = 0;
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, -d); i < size && i + d < size; ++i) {
            same += a[static_cast<std::size_t>(i + d)] == b[static_cast<std::size_t>(i)] ? 1 : 0;
        }
        if (10 * same >= 9 * (size - std::abs(d))) {
            return true;
        }
    }
    return false;
}

// A square and its order, with the scores of the plaintext they give.
struct Reading {
    Place Order{};
    SubstitutionKey Key = IdentityKey();
    double Quadgrams = -std::numeric_limits<double>::infinity();
    double Combined = -std::numeric_limits<double>::infinity(); // the chain plus the words
};

Text SymbolLetters(const Symbols& symbols) {
    Text letters(symbols.size(), 'A');
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        letters[i] = static_cast<char>('A' + symbols[i]);
    }
    return letters;
}

// The substitutions solved for one order and its arrangements, at most this many.
constexpr int MostSubstitutions = 3;

// The search for the square of one number of columns, from the order the counts chose.
class AdfgxSquareSearch {
public:
    AdfgxSquareSearch(const QuadgramTable& table, const WordTable& words,
                      const AdfgxSettings& settings, Clock::time_point deadline)
        : Table(table), Words(words), Chain(table), Settings(settings), Deadline(deadline) {}

    // The best reading of the order and of its arrangements. The substitution is solved for the
    // arrangement whose symbols repeat most; then the arrangement that reads best as a chain
    // under that square, solved again unless it is the same text moved by a few letters.
    Reading Solve(const PairReader& reader, const Place& place) {
        const std::vector<Place> arrangements = Arrangements(reader.AdfgxColumnCount(), place);
        std::vector<Symbols> texts;
        std::size_t current = 0;
        Number mostRepeats = 0;
        for (const Place& arranged : arrangements) {
            Symbols symbols(reader.Pairs());
            reader.Read(arranged, symbols.data());
            const Number repeats = Repeats(symbols);
            if (texts.empty() || repeats > mostRepeats) {
                current = texts.size();
                mostRepeats = repeats;
            }
            texts.push_back(std::move(symbols));
        }
        Reading best;
        std::vector<std::size_t> solved;
        while (static_cast<int>(solved.size()) < MostSubstitutions && !OutOfTime) {
            solved.push_back(current);
            const SubstitutionKey key = Substitute(texts[current]);
            // The arrangements in the order of their chain score under this square.
            std::vector<std::pair<double, std::size_t>> ranked;
            for (std::size_t a = 0; a < texts.size(); ++a) {
                ranked.emplace_back(Chain(ApplySubstitution(key, SymbolLetters(texts[a]))), a);
            }
            std::sort(ranked.begin(), ranked.end(), std::greater<>());
            // The best two by chain are scored with words, which also tell a text moved by a
            // letter from the right one.
            for (std::size_t r = 0; r < std::min<std::size_t>(2, ranked.size()); ++r) {
                const Reading reading = Read(key, arrangements[ranked[r].second],
                                             texts[ranked[r].second], ranked[r].first);
                if (reading.Combined > best.Combined) {
                    best = reading;
                }
            }
            current = ranked.front().second;
            const bool known = std::any_of(solved.begin(), solved.end(), [&](std::size_t s) {
                return MovedBy(texts[s], texts[current]);
            });
            if (known) {
                break;
            }
        }
        return best;
    }

    Number Restarts = 0;
    bool OutOfTime = false;

private:
    SubstitutionKey Substitute(const Symbols& symbols) {
        SubstitutionSettings substitution;
        substitution.Seed = Settings.Seed + Restarts;
        substitution.Now = Settings.Now;
        substitution.Seconds = std::chrono::duration<double>(Deadline - Settings.Now()).count();
        const SubstitutionSolution solution =
            SolveSubstitution(SymbolLetters(symbols), Table, Words, substitution);
        Restarts += solution.Restarts;
        OutOfTime = OutOfTime || solution.OutOfTime;
        return solution.Key;
    }

    Reading Read(const SubstitutionKey& key, const Place& order, const Symbols& symbols,
                 double chain) {
        Reading reading;
        reading.Order = order;
        reading.Key = key;
        const Text plain = ApplySubstitution(key, SymbolLetters(symbols));
        reading.Quadgrams = Table.Score(plain);
        reading.Combined = chain + Words.Score(plain);
        return reading;
    }

    const QuadgramTable& Table;
    const WordTable& Words;
    ChainScore Chain;
    const AdfgxSettings& Settings;
    Clock::time_point Deadline;
};

// The square of a substitution key of the pair symbols: the plain letter of each symbol, and
// for a symbol read as J the letter that no symbol has, since the square has no J.
PlayfairKey SquareOf(const SubstitutionKey& key) {
    PlayfairKey square;
    std::array<bool, LetterCount> used{};
    for (int s = 0; s < SymbolCount; ++s) {
        used[static_cast<std::size_t>(key[static_cast<std::size_t>(s)] - 'A')] = true;
    }
    char missing = 'A';
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'J' && !used[static_cast<std::size_t>(letter - 'A')]) {
            missing = letter;
        }
    }
    for (int s = 0; s < SymbolCount; ++s) {
        const char letter = key[static_cast<std::size_t>(s)];
        square.Square[static_cast<std::size_t>(s)] = letter == 'J' ? missing : letter;
    }
    return square;
}

PlayfairKey IdentitySquare() {
    PlayfairKey square;
    std::size_t next = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'J') {
            square.Square[next++] = letter;
        }
    }
    return square;
}

TranspositionKey OrderOf(const Place& place, int n) {
    TranspositionKey key(static_cast<std::size_t>(n), 0);
    for (int c = 0; c < n; ++c) {
        key[place[static_cast<std::size_t>(c)]] = c;
    }
    return key;
}

// The best order of every number of columns that leaves two rows, best first: every order up to
// ExhaustiveColumns, hill climbs above, by turns, only the Contenders best numbers going on after
// the opening rounds.
std::vector<AdfgxColumnCount> RankedCounts(AdfgxOrderSearch& orders, std::size_t coordinates,
                                           bool& outOfTime) {
    std::vector<AdfgxColumnCount> counts;
    for (int n = MinAdfgxColumns; n <= MaxAdfgxColumns; ++n) {
        if (coordinates >= 2 * static_cast<std::size_t>(n)) {
            counts.push_back({n});
        }
    }
    for (AdfgxColumnCount& count : counts) {
        if (!outOfTime && count.Columns <= orders.Settings.ExhaustiveColumns) {
            outOfTime = !orders.TryAll(count);
        }
    }
    for (unsigned round = 0; !outOfTime; ++round) {
        if (round == orders.Settings.OpeningRounds) {
            // Only the best numbers of columns so far, tried in every order or climbed, go on.
            std::vector<AdfgxColumnCount*> ranked;
            for (AdfgxColumnCount& count : counts) {
                ranked.push_back(&count);
            }
            std::stable_sort(ranked.begin(), ranked.end(),
                             [](const AdfgxColumnCount* a, const AdfgxColumnCount* b) {
                                 return Better(*a, *b);
                             });
            for (std::size_t i = 0; i < ranked.size(); ++i) {
                const bool behind =
                    i >= orders.Settings.Contenders ||
                    !(Adjusted(*ranked[i]) >= Adjusted(*ranked[0]) - orders.Settings.ClimbMargin);
                ranked[i]->Done = ranked[i]->Done || (ranked[i]->Found && behind);
            }
        }
        bool climbed = false;
        for (AdfgxColumnCount& count : counts) {
            if (count.Done) {
                continue;
            }
            if (orders.Restarts > 0 && !orders.TimeLeft()) {
                outOfTime = true;
                break;
            }
            climbed = true;
            if (!orders.Climb(count)) {
                outOfTime = true;
                break;
            }
        }
        if (!climbed) {
            break;
        }
    }
    std::stable_sort(
        counts.begin(), counts.end(),
        [](const AdfgxColumnCount& a, const AdfgxColumnCount& b) { return Better(a, b); });
    return counts;
}

} // namespace

AdfgxSolution SolveAdfgx(std::string_view ciphertext, const QuadgramTable& table,
                         const WordTable& words, const AdfgxSettings& settings) {
    AdfgxSolution solution;
    solution.Key.Square = IdentitySquare();
    solution.Key.Order = {0, 1};
    const Symbols cipher = Coordinates(ciphertext);
    // Two rows of the fewest columns at least, and four letters for the quadgrams.
    if (cipher.size() < 8) {
        return solution;
    }
    const Clock::time_point deadline =
        settings.Now() + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(Budget(settings.Seconds)));
    bool outOfTime = false;
    AdfgxOrderSearch orders(cipher, settings, deadline);
    const std::vector<AdfgxColumnCount> counts = RankedCounts(orders, cipher.size(), outOfTime);
    AdfgxSquareSearch squares(table, words, settings, deadline);
    Reading best;
    int bestColumns = 0;
    const std::size_t contenders = std::min<std::size_t>(counts.size(), settings.Contenders);
    for (std::size_t i = 0; i < std::max<std::size_t>(contenders, 1) && counts[i].Found; ++i) {
        if (i > 0 && (outOfTime || squares.OutOfTime ||
                      !(Adjusted(counts[i]) >= Adjusted(counts[0]) - settings.ContenderMargin))) {
            break;
        }
        const PairReader reader(cipher, counts[i].Columns);
        const Reading reading = squares.Solve(reader, counts[i].Best);
        if (bestColumns == 0 || reading.Combined > best.Combined) {
            best = reading;
            bestColumns = counts[i].Columns;
        }
    }
    if (bestColumns > 0) {
        solution.Key.Square = SquareOf(best.Key);
        solution.Key.Order = OrderOf(best.Order, bestColumns);
        // Scored as the square reads, which has no J.
        const PairReader reader(cipher, bestColumns);
        Symbols symbols(reader.Pairs());
        reader.Read(best.Order, symbols.data());
        Text plain(symbols.size(), 'A');
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            plain[i] = solution.Key.Square.Square[symbols[i]];
        }
        solution.Score = table.Score(plain);
    }
    solution.Restarts = orders.Restarts + squares.Restarts;
    solution.OutOfTime = outOfTime || squares.OutOfTime;
    return solution;
}

} // namespace letterstat
