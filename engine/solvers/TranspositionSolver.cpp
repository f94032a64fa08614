#include "engine/solvers/TranspositionSolver.h"

#include "engine/solvers/ColumnMoves.h"

#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/QuadgramTable.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace letterstat {

namespace {

using Clock = std::chrono::steady_clock;
using Letters = std::vector<std::uint8_t>; // letter indices 0 to 25
using Order = std::array<std::uint8_t, MaxTranspositionColumns>;

double Budget(double seconds) {
    return std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 1e6);
}

// The base-10 log-probability of each quadgram's last letter after its first three, from the
// table's quadgrams: the chain of these over a text, from its first quadgram on, is the
// probability of the whole text, whereas the plain sum of quadgrams counts its opening trigram's
// probability once for every letter after it (so a text turned round by a letter can outscore
// the right one when the trigram it opens with is the commoner).
std::vector<float> FollowerLogs(const QuadgramTable& table) {
    const float* logs = table.Values();
    std::vector<float> followers(QuadgramTable::Size);
    for (std::uint32_t trigram = 0; trigram < QuadgramTable::Size / 26; ++trigram) {
        const float* row = logs + trigram * 26;
        const float top = *std::max_element(row, row + 26);
        double sum = 0;
        for (int d = 0; d < 26; ++d) {
            sum += std::pow(10.0, row[d] - top);
        }
        const float opening = top + static_cast<float>(std::log10(sum));
        for (int d = 0; d < 26; ++d) {
            followers[trigram * 26 + static_cast<std::uint32_t>(d)] = row[d] - opening;
        }
    }
    return followers;
}

// The quadgram score of the plaintext of an order for one number of columns: one pass over the
// letters, read from their columns where they stand, without building the plaintext. Each text's
// first quadgram counts by its value in the table, the others by their value in logs (the table
// itself for the quadgram score, the followers' logs for the chain).
class ColumnScorer {
public:
    ColumnScorer(const std::vector<Letters>& texts, int columns, const QuadgramTable& table)
        : ColumnScorer(texts, columns, table, table.Values()) {}
    ColumnScorer(const std::vector<Letters>& texts, int columns, const QuadgramTable& table,
                 const float* logs)
        : Texts(texts), Columns(columns), Logs(logs), FirstLogs(table.Values()) {}

    // The score of the plaintext whose column c is the one read at place[c].
    double Score(const Order& place) const {
        double sum = 0;
        const std::size_t n = static_cast<std::size_t>(Columns);
        for (const Letters& text : Texts) {
            const std::size_t length = text.size();
            const std::size_t rows = length / n;
            const std::size_t rest = length % n;
            std::size_t start[MaxTranspositionColumns];
            for (std::size_t c = 0; c < n; ++c) {
                start[place[c]] = rows + (c < rest ? 1 : 0);
            }
            std::size_t next = 0;
            for (std::size_t k = 0; k < n; ++k) {
                next += std::exchange(start[k], next);
            }
            const std::uint8_t* column[MaxTranspositionColumns];
            for (std::size_t c = 0; c < n; ++c) {
                column[c] = text.data() + start[place[c]];
            }
            std::uint32_t window = 0;
            std::size_t filled = 0;
            for (std::size_t row = 0; row <= rows; ++row) {
                const std::size_t width = row < rows ? n : rest;
                for (std::size_t c = 0; c < width; ++c) {
                    window = window % (26 * 26 * 26) * 26 + column[c][row];
                    if (++filled >= 4) {
                        sum += Logs[window];
                    }
                }
            }
            if (Logs != FirstLogs && filled >= 4) {
                // The first quadgram, letter k of the plaintext standing in row k / n.
                std::uint32_t first = 0;
                for (std::size_t k = 0; k < 4; ++k) {
                    first = first * 26 + column[k % n][k / n];
                }
                sum += FirstLogs[first] - Logs[first];
            }
        }
        return sum;
    }

private:
    const std::vector<Letters>& Texts;
    int Columns;
    const float* Logs;
    const float* FirstLogs;
};

// The search works on the places at which the plaintext columns are read, so that a run of
// columns that already read well side by side moves as a whole.

// The best order found for one number of columns, and the state of its climbs.
struct ColumnCount {
    int Columns;
    Order Best{};
    double BestScore = 0;
    bool Found = false;
    bool Done = false;
    unsigned Stable = 0;  // climbs in a row that found nothing better
    unsigned Reached = 0; // climbs that ended on the best score
};

class OrderSearch {
public:
    OrderSearch(const std::vector<Letters>& texts, const QuadgramTable& table,
                const TranspositionSettings& settings)
        : Texts(texts), Table(table), Settings(settings), Random(settings.Seed), Now(settings.Now),
          Deadline(Now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(Budget(settings.Seconds)))) {
        std::size_t letters = 1;
        for (const Letters& text : texts) {
            letters += text.size();
        }
        CheckEvery = std::max<std::size_t>(1, (std::size_t{1} << 21) / letters);
    }

    bool TimeLeft() const { return Now() < Deadline; }

    // Every order in turn; false if the time ran out first.
    bool TryAll(ColumnCount& count) {
        const ColumnScorer scorer(Texts, count.Columns, Table);
        Order order{};
        std::iota(order.begin(), order.begin() + count.Columns, std::uint8_t{0});
        std::size_t tried = 0;
        do {
            if (++tried % CheckEvery == 0 && !TimeLeft()) {
                return false;
            }
            const double score = scorer.Score(order);
            if (!count.Found || score > count.BestScore) {
                count.Best = order;
                count.BestScore = score;
                count.Found = true;
            }
        } while (std::next_permutation(order.begin(), order.begin() + count.Columns));
        count.Done = true;
        return true;
    }

    // One climb from a random order; false if the time ran out before its top.
    bool Climb(ColumnCount& count) {
        const int n = count.Columns;
        const ColumnScorer scorer(Texts, n, Table);
        std::vector<ColumnMove> moves = ColumnMovesOf(n);
        for (std::size_t i = moves.size() - 1; i > 0; --i) {
            std::swap(moves[i], moves[Random.Below(i + 1)]);
        }
        Order order{};
        std::iota(order.begin(), order.begin() + n, std::uint8_t{0});
        for (int i = n - 1; i > 0; --i) {
            std::swap(order[static_cast<std::size_t>(i)],
                      order[Random.Below(static_cast<std::uint64_t>(i) + 1)]);
        }
        double score = scorer.Score(order);
        bool finished = true;
        std::size_t unchanged = 0;
        for (std::size_t m = 0; unchanged < moves.size(); m = (m + 1) % moves.size()) {
            if (++Scored % CheckEvery == 0 && !TimeLeft()) {
                finished = false;
                break;
            }
            const Order candidate = AppliedMove(order, n, moves[m]);
            const double candidateScore = scorer.Score(candidate);
            if (candidateScore > score + 1e-9 * std::abs(score)) {
                order = candidate;
                score = candidateScore;
                unchanged = 0;
            } else {
                ++unchanged;
            }
        }
        ++Restarts;
        const double tolerance = 1e-9 * std::abs(count.BestScore);
        if (!count.Found || score > count.BestScore + tolerance) {
            count.Best = order;
            count.BestScore = score;
            count.Found = true;
            count.Stable = 0;
            count.Reached = 1;
        } else {
            ++count.Stable;
            count.Reached += score >= count.BestScore - tolerance ? 1 : 0;
        }
        count.Done =
            count.Stable >= Settings.StableRestarts || count.Reached >= Settings.ConfirmingClimbs;
        return finished;
    }

    // Climbs from the best order by the chain score until no move improves it, every move in
    // turn: what tells a plaintext from itself turned round by a letter or a few, a move away.
    // False if the time ran out first.
    bool Refine(ColumnCount& count, const std::vector<float>& followers) {
        const int n = count.Columns;
        const ColumnScorer chain(Texts, n, Table, followers.data());
        const std::vector<ColumnMove> moves = ColumnMovesOf(n);
        double score = chain.Score(count.Best);
        std::size_t unchanged = 0;
        bool finished = true;
        for (std::size_t m = 0; unchanged < moves.size(); m = (m + 1) % moves.size()) {
            if (++Scored % CheckEvery == 0 && !TimeLeft()) {
                finished = false;
                break;
            }
            const Order candidate = AppliedMove(count.Best, n, moves[m]);
            const double candidateScore = chain.Score(candidate);
            if (candidateScore > score + 1e-9 * std::abs(score)) {
                count.Best = candidate;
                score = candidateScore;
                unchanged = 0;
            } else {
                ++unchanged;
            }
        }
        count.BestScore = ColumnScorer(Texts, n, Table).Score(count.Best);
        return finished;
    }

    Number Restarts = 0;

private:
    const std::vector<Letters>& Texts;
    const QuadgramTable& Table;
    const TranspositionSettings& Settings;
    SplitMix64 Random;
    const SearchClock& Now;
    Clock::time_point Deadline;
    std::size_t CheckEvery; // orders scored between readings of the clock: some 2 million letters
    std::size_t Scored = 0;
};

// Compares numbers of columns by the score of the plaintext with the probability of its order:
// with few rows, the many orders of many columns would otherwise find some that read better than
// the true plaintext.
bool Better(const ColumnCount& a, const ColumnCount& b) {
    if (!a.Found || !b.Found) {
        return a.Found;
    }
    const double left = a.BestScore + OrderLogProbability(a.Columns);
    const double right = b.BestScore + OrderLogProbability(b.Columns);
    return left > right || (left == right && a.Columns < b.Columns);
}

} // namespace

TranspositionSolution SolveTransposition(std::span<const Text> texts, const QuadgramTable& table,
                                         std::optional<int> columns,
                                         const TranspositionSettings& settings) {
    TranspositionSolution solution;
    std::vector<Letters> letters;
    std::size_t longest = 0;
    for (const Text& text : texts) {
        Letters indices;
        for (const char c : text) {
            if (c >= 'A' && c <= 'Z') {
                indices.push_back(static_cast<std::uint8_t>(c - 'A'));
            }
        }
        longest = std::max(longest, indices.size());
        letters.push_back(std::move(indices));
    }
    if (longest == 0) {
        return solution;
    }
    std::vector<ColumnCount> counts;
    if (columns) {
        counts.push_back({std::clamp(*columns, MinTranspositionColumns, MaxTranspositionColumns)});
    } else {
        for (int n = MinTranspositionColumns; n <= MaxTranspositionColumns; ++n) {
            if (n == MinTranspositionColumns || longest > 2 * static_cast<std::size_t>(n)) {
                counts.push_back({n});
            }
        }
    }
    OrderSearch search(letters, table, settings);
    bool outOfTime = false;
    for (ColumnCount& count : counts) {
        if (!outOfTime && count.Columns <= settings.ExhaustiveColumns) {
            outOfTime = !search.TryAll(count);
        }
    }
    for (int round = 0; !outOfTime; ++round) {
        if (round == static_cast<int>(settings.OpeningRounds)) {
            // Only the best numbers of columns so far go on climbing.
            std::vector<ColumnCount*> ranked;
            for (ColumnCount& count : counts) {
                ranked.push_back(&count);
            }
            std::stable_sort(
                ranked.begin(), ranked.end(),
                [](const ColumnCount* a, const ColumnCount* b) { return Better(*a, *b); });
            for (std::size_t i = settings.Contenders; i < ranked.size(); ++i) {
                ranked[i]->Done = ranked[i]->Done || ranked[i]->Found;
            }
        }
        bool climbed = false;
        for (ColumnCount& count : counts) {
            if (count.Done) {
                continue;
            }
            if (search.Restarts > 0 && !search.TimeLeft()) {
                outOfTime = true;
                break;
            }
            climbed = true;
            if (!search.Climb(count)) {
                outOfTime = true;
                break;
            }
        }
        if (!climbed) {
            break;
        }
    }
    ColumnCount* best = nullptr;
    for (ColumnCount& count : counts) {
        if (best == nullptr || Better(count, *best)) {
            best = &count;
        }
    }
    if (best->Found && !outOfTime) {
        outOfTime = !search.Refine(*best, FollowerLogs(table));
    }
    solution.Columns = best->Columns;
    solution.Key.assign(static_cast<std::size_t>(best->Columns), 0);
    for (int c = 0; c < best->Columns; ++c) {
        solution.Key[best->Found ? best->Best[static_cast<std::size_t>(c)]
                                 : static_cast<std::size_t>(c)] = c;
    }
    solution.Score = best->BestScore;
    solution.Restarts = search.Restarts;
    solution.OutOfTime = outOfTime;
    return solution;
}

} // namespace letterstat
