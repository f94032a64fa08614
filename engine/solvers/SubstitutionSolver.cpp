#include "engine/solvers/SubstitutionSolver.h"

#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/DistinctQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/words/WordTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace letterstat {

namespace {

using Clock = std::chrono::steady_clock;
using LetterKey = std::array<std::uint8_t, LetterCount>; // cipher index -> plain index

// How many times the word score counts beside the quadgram score: both are log-probabilities of
// the same letters, but in a short text the words tell the right key better. Tuned on windows of
// 50 and 60 letters of the first half of the test prose; 2 to 5 do about as well.
constexpr double WordWeight = 3.0;

// A swap that loses more than this in quadgrams is not read by words while polishing: in the
// windows tuned on, a word reading made up for such a loss about never, and reading them took
// most of the time.
constexpr double UnreadLoss = 20.0;

// The swaps of random pairs that a kick makes in a polished key.
constexpr int KickSwaps = 3;

// The capitals of the text as 0 to 25, at most limit of them.
std::vector<std::uint8_t> CipherLetters(std::string_view text, std::size_t limit) {
    std::vector<std::uint8_t> letters;
    for (const char c : text) {
        if (letters.size() == limit) {
            break;
        }
        if (c >= 'A' && c <= 'Z') {
            letters.push_back(static_cast<std::uint8_t>(c - 'A'));
        }
    }
    return letters;
}

// The time budget within what the clock can add: from no time to about eleven days.
double Budget(double seconds) {
    return std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 1e6);
}

// One search: hill climbs by swapping the plain letters of two cipher letters, each climb from a
// random key. A swap changes only the quadgrams that hold one of the two cipher letters, so a
// climb keeps each distinct quadgram's share of the score and adds up only the changed ones.
class KeySearch {
public:
    KeySearch(std::vector<WeightedQuadgram> quadgrams, std::vector<std::uint8_t> letters,
              const QuadgramTable& table, const SubstitutionSettings& settings)
        : Quadgrams(std::move(quadgrams)), Letters(std::move(letters)), Plain(Letters.size()),
          Best(Letters.size() + 1), Table(table), Random(settings.Seed), Now(settings.Now),
          Deadline(Now() + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(Budget(settings.Seconds)))),
          Shares(Quadgrams.size()) {
        for (std::uint32_t i = 0; i < Quadgrams.size(); ++i) {
            const std::uint8_t* l = Quadgrams[i].Letters;
            for (int k = 0; k < 4; ++k) {
                if (std::find(l, l + k, l[k]) == l + k) {
                    Holding[l[k]].push_back(i);
                }
            }
        }
        for (std::uint8_t a = 0; a < LetterCount; ++a) {
            if (!Holding[a].empty()) {
                Present.push_back(a);
            }
        }
    }

    LetterKey RandomKey() {
        LetterKey key{};
        for (int i = 0; i < LetterCount; ++i) {
            key[i] = static_cast<std::uint8_t>(i);
        }
        for (int i = LetterCount - 1; i > 0; --i) {
            std::swap(key[i], key[Random.Below(static_cast<std::uint64_t>(i) + 1)]);
        }
        return key;
    }

    // Swaps pairs while a swap raises the score; false if the time ran out before the top.
    bool Climb(LetterKey& key, double& score) {
        score = Rescore(key);
        const bool finished = SwapWhileBetter(key, [&](double delta) {
            if (delta > 1e-9) {
                score += delta;
                return true;
            }
            return false;
        });
        // Summed afresh, so that the score does not depend on the order of the swaps.
        score = Rescore(key);
        return finished;
    }

    bool TimeLeft() const { return Now() < Deadline; }

    // The quadgram score of the key's plaintext.
    double QuadgramScore(const LetterKey& key) { return Rescore(key); }

    // The quadgram score plus the weighted word score of the plaintext's first letters.
    double CombinedScore(const LetterKey& key, const WordTable& words) {
        return Rescore(key) + WordWeight * WordScore(key, words);
    }

    // Swaps pairs while a swap raises the combined score; false if the time ran out first.
    bool Polish(LetterKey& key, double& combined, const WordTable& words) {
        Rescore(key);
        double wordScore = WordScore(key, words);
        const bool finished = SwapWhileBetter(key, [&](double delta) {
            if (delta < -UnreadLoss) {
                return false;
            }
            const double swapped = WordScore(key, words);
            if (delta + WordWeight * (swapped - wordScore) > 1e-9) {
                wordScore = swapped;
                return true;
            }
            return false;
        });
        combined = CombinedScore(key, words);
        return finished;
    }

    // Swaps the plain letters of a few random pairs, each pair with a letter of the text, so
    // that a climb from there can leave the top the key sits on.
    void Kick(LetterKey& key) {
        for (int k = 0; k < KickSwaps; ++k) {
            const std::uint8_t a = Present[Random.Below(Present.size())];
            auto b = static_cast<std::uint8_t>(Random.Below(LetterCount - 1));
            b = b >= a ? b + 1 : b;
            std::swap(key[a], key[b]);
        }
    }

private:
    // Tries every swap of two letters in turn, keeping those that better(quadgram delta) takes,
    // until a round keeps none; false if the time ran out first.
    template <typename Better> bool SwapWhileBetter(LetterKey& key, Better better) {
        bool improved = true;
        while (improved) {
            if (Now() >= Deadline) {
                return false;
            }
            improved = false;
            for (std::uint8_t a = 0; a < LetterCount - 1; ++a) {
                for (std::uint8_t b = a + 1; b < LetterCount; ++b) {
                    if (Holding[a].empty() && Holding[b].empty()) {
                        continue; // two letters the text lacks: nothing changes
                    }
                    std::swap(key[a], key[b]);
                    if (better(SwapDelta(key, a, b))) {
                        Commit(a, b);
                        improved = true;
                    } else {
                        std::swap(key[a], key[b]);
                    }
                }
            }
        }
        return true;
    }

    double WordScore(const LetterKey& key, const WordTable& words) {
        for (std::size_t i = 0; i < Letters.size(); ++i) {
            Plain[i] = key[Letters[i]];
        }
        return words.ScoreLetters(Plain.data(), Plain.size(), Best.data());
    }

    double Share(const LetterKey& key, const WeightedQuadgram& q) const {
        return q.Weight *
               Table.LogProbability(QuadgramTable::Index(key[q.Letters[0]], key[q.Letters[1]],
                                                         key[q.Letters[2]], key[q.Letters[3]]));
    }

    double Rescore(const LetterKey& key) {
        double score = 0;
        for (std::size_t i = 0; i < Quadgrams.size(); ++i) {
            Shares[i] = Share(key, Quadgrams[i]);
            score += Shares[i];
        }
        return score;
    }

    static bool Holds(const WeightedQuadgram& q, std::uint8_t letter) {
        return q.Letters[0] == letter || q.Letters[1] == letter || q.Letters[2] == letter ||
               q.Letters[3] == letter;
    }

    // The change of the score by the swap of a and b, already made in the key; keeps the new
    // shares in Pending for Commit.
    double SwapDelta(const LetterKey& key, std::uint8_t a, std::uint8_t b) {
        Pending.clear();
        double delta = 0;
        for (std::uint32_t i : Holding[a]) {
            const double share = Share(key, Quadgrams[i]);
            delta += share - Shares[i];
            Pending.push_back(share);
        }
        for (std::uint32_t i : Holding[b]) {
            if (!Holds(Quadgrams[i], a)) {
                const double share = Share(key, Quadgrams[i]);
                delta += share - Shares[i];
                Pending.push_back(share);
            }
        }
        return delta;
    }

    void Commit(std::uint8_t a, std::uint8_t b) {
        std::size_t k = 0;
        for (std::uint32_t i : Holding[a]) {
            Shares[i] = Pending[k++];
        }
        for (std::uint32_t i : Holding[b]) {
            if (!Holds(Quadgrams[i], a)) {
                Shares[i] = Pending[k++];
            }
        }
    }

    std::vector<WeightedQuadgram> Quadgrams;
    std::vector<std::uint8_t> Letters; // the letters that the word score reads
    std::vector<std::uint8_t> Plain;   // their plaintext under the key being scored
    std::vector<double> Best;          // room for the word score's best readings
    const QuadgramTable& Table;
    SplitMix64 Random;
    const SearchClock& Now;
    Clock::time_point Deadline;
    std::array<std::vector<std::uint32_t>, LetterCount> Holding; // quadgrams holding each letter
    std::vector<std::uint8_t> Present;                           // the cipher letters of the text
    std::vector<double> Shares;  // each quadgram's part of the score under the current key
    std::vector<double> Pending; // the parts after the swap under test
};

// The letters of a text that the word score reads: enough for any text that needs it, few enough
// that polishing a long text costs little.
constexpr std::size_t WordLetters = 300;

// A climb's top: its key and its quadgram score, or once polished its combined score.
struct Top {
    LetterKey Key;
    double Score;
};

// Keeps the room best tops of distinct scores, best first.
void KeepTop(std::vector<Top>& tops, const Top& top, std::size_t room) {
    const double tolerance = 1e-9 * std::abs(top.Score);
    for (const Top& kept : tops) {
        if (std::abs(kept.Score - top.Score) <= tolerance) {
            return;
        }
    }
    const auto place = std::find_if(tops.begin(), tops.end(),
                                    [&](const Top& kept) { return kept.Score < top.Score; });
    if (static_cast<std::size_t>(place - tops.begin()) < std::max<std::size_t>(room, 1)) {
        tops.insert(place, top);
        tops.resize(std::min(tops.size(), std::max<std::size_t>(room, 1)));
    }
}

SubstitutionKey ToKey(const LetterKey& key) {
    SubstitutionKey result{};
    for (int i = 0; i < LetterCount; ++i) {
        result[i] = static_cast<char>('A' + key[i]);
    }
    return result;
}

// The climbs from random keys: their best tops, best first, and whether the search ended by
// reaching its best score again and again rather than by finding nothing better.
struct Climbs {
    std::vector<Top> Tops;
    bool Confirmed = false;
};

Climbs ClimbFromRandomKeys(KeySearch& search, const SubstitutionSettings& settings,
                           SubstitutionSolution& solution) {
    Climbs climbs;
    double bestScore = 0;
    unsigned stable = 0;  // climbs in a row that found nothing better
    unsigned reached = 0; // climbs that ended on the best score
    while (stable < settings.StableRestarts && reached < settings.ConfirmingClimbs) {
        if (solution.Restarts > 0 && !search.TimeLeft()) {
            solution.OutOfTime = true;
            break;
        }
        LetterKey key = search.RandomKey();
        double score = 0;
        const bool finished = search.Climb(key, score);
        ++solution.Restarts;
        const double tolerance = 1e-9 * std::abs(bestScore);
        if (solution.Restarts == 1 || score > bestScore + tolerance) {
            bestScore = score;
            stable = 0;
            reached = 1;
        } else {
            ++stable;
            reached += score >= bestScore - tolerance ? 1 : 0;
        }
        KeepTop(climbs.Tops, {key, score}, settings.PolishedTops);
        if (!finished) {
            solution.OutOfTime = true;
            break;
        }
    }
    climbs.Confirmed = reached >= settings.ConfirmingClimbs;
    return climbs;
}

// Polishes each top in place on quadgrams and words while there is time, the rest only scored
// so; the polished keys of distinct combined scores, best first.
std::vector<Top> PolishTops(KeySearch& search, std::vector<Top>& tops, const WordTable& words,
                            SubstitutionSolution& solution) {
    std::vector<Top> polished;
    for (Top& top : tops) {
        double combined = 0;
        if (solution.OutOfTime) {
            combined = search.CombinedScore(top.Key, words);
        } else if (!search.Polish(top.Key, combined, words)) {
            solution.OutOfTime = true;
        }
        KeepTop(polished, {top.Key, combined}, tops.size());
    }
    return polished;
}

// Iterated polishing from a polished key: kicks it, polishes the kicked key, and goes on from
// that if it scores higher, until stable kicks in a row find nothing better or the time is up.
Top KickedSearch(KeySearch& search, Top current, const WordTable& words, unsigned stable,
                 SubstitutionSolution& solution) {
    for (unsigned failed = 0; failed < stable && !solution.OutOfTime;) {
        Top trial = current;
        search.Kick(trial.Key);
        ++solution.Kicks;
        if (!search.Polish(trial.Key, trial.Score, words)) {
            solution.OutOfTime = true;
        }
        if (trial.Score > current.Score + 1e-9 * std::abs(current.Score)) {
            current = trial;
            failed = 0;
        } else {
            ++failed;
        }
    }
    return current;
}

} // namespace

SubstitutionSolution SolveSubstitution(std::string_view text, const QuadgramTable& table,
                                       const WordTable& words,
                                       const SubstitutionSettings& settings) {
    SubstitutionSolution solution;
    std::vector<WeightedQuadgram> quadgrams = DistinctQuadgrams(text);
    if (quadgrams.empty()) {
        return solution;
    }
    KeySearch search(std::move(quadgrams), CipherLetters(text, WordLetters), table, settings);
    Climbs climbs = ClimbFromRandomKeys(search, settings, solution);
    const std::vector<Top> polished = PolishTops(search, climbs.Tops, words, solution);
    Top best = polished.front();
    // A top that the climbs confirmed and that words keep as the best is taken as it is: on the
    // windows measured, kicks never bettered such a top, and a long text ends so.
    if (!(climbs.Confirmed && best.Key == climbs.Tops.front().Key)) {
        const std::size_t starts = std::min<std::size_t>(polished.size(), settings.KickedTops);
        for (std::size_t s = 0; s < starts && !solution.OutOfTime; ++s) {
            const Top found =
                KickedSearch(search, polished[s], words, settings.StableKicks, solution);
            if (found.Score > best.Score) {
                best = found;
            }
        }
    }
    solution.Key = ToKey(best.Key);
    solution.Score = search.QuadgramScore(best.Key);
    return solution;
}

double SubstitutionFitness(std::string_view plain, const QuadgramTable& table,
                           const WordTable& words) {
    std::vector<std::uint8_t> letters = CipherLetters(plain, WordLetters);
    std::vector<double> best(letters.size() + 1);
    return table.Score(plain) +
           WordWeight * words.ScoreLetters(letters.data(), letters.size(), best.data());
}

} // namespace letterstat
