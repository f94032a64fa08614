#include "engine/solvers/AutokeySolver.h"

#include "engine/quadgrams/QuadgramTable.h"
#include "engine/statistics/LetterStatistics.h"
#include "engine/statistics/ReferenceTable.h"
#include "engine/text/CapitalLetters.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace letterstat {

namespace {

// The capitals of the texts in order, up to the given number of letters in all.
std::vector<Text> OpeningLetters(std::span<const Text> texts, std::size_t letters) {
    std::vector<Text> opening;
    std::size_t taken = 0;
    for (const Text& text : texts) {
        if (taken == letters) {
            break;
        }
        Text capitals = CapitalsOf(text);
        capitals.resize(std::min(capitals.size(), letters - taken));
        taken += capitals.size();
        opening.push_back(std::move(capitals));
    }
    return opening;
}

// The cipher letters of the texts as indices and their plain letters under the current keyword,
// by chains: keyword letter j deciphers letter j of each text, and each plain letter deciphers the
// one m places after it.
class ChainedLetters {
public:
    ChainedLetters(std::span<const Text> texts, std::size_t length) : Length(length) {
        for (const Text& text : texts) {
            Starts.push_back(Cipher.size());
            for (const char c : text) {
                Cipher.push_back(static_cast<unsigned char>(c - 'A'));
            }
        }
        Starts.push_back(Cipher.size());
        Plain.resize(Cipher.size());
        Windows.resize(Length);
        std::vector<std::size_t> marked(Cipher.size(), Length);
        for (std::size_t chain = 0; chain < Length; ++chain) {
            ForEachText([&](std::size_t start, std::size_t end) {
                for (std::size_t i = start + chain; i < end; i += Length) {
                    const std::size_t first = std::max(start + 3, i) - 3;
                    for (std::size_t w = first; w <= i && w + 4 <= end; ++w) {
                        if (marked[w] != chain) {
                            marked[w] = chain;
                            Windows[chain].push_back(static_cast<std::uint32_t>(w));
                        }
                    }
                }
            });
        }
    }

    std::size_t Chains() const { return Length; }

    // The letters of the chain over all texts.
    std::size_t ChainLetters(std::size_t chain) const {
        std::size_t letters = 0;
        ForEachText([&](std::size_t start, std::size_t end) {
            letters += start + chain < end ? (end - start - chain - 1) / Length + 1 : 0;
        });
        return letters;
    }

    // Deciphers the chain under the keyword letter shift (A = 0).
    void SetChain(std::size_t chain, unsigned shift) {
        ForEachText([&](std::size_t start, std::size_t end) {
            unsigned previous = shift;
            for (std::size_t i = start + chain; i < end; i += Length) {
                previous = (Cipher[i] + LetterCount - previous) % LetterCount;
                Plain[i] = static_cast<unsigned char>(previous);
            }
        });
    }

    // The keyword letter whose plain letters of the chain come closest to the reference. Under
    // shift 0 the chain's letters are a_0, a_1, ...; under w they are a_k - w at even k and
    // a_k + w at odd k, so two tallies give all 26 distances.
    unsigned ClosestShift(std::size_t chain, const ReferenceTable& reference) {
        SetChain(chain, 0);
        LetterCountArray even{};
        LetterCountArray odd{};
        ForEachText([&](std::size_t start, std::size_t end) {
            bool isEven = true;
            for (std::size_t i = start + chain; i < end; i += Length, isEven = !isEven) {
                ++(isEven ? even : odd)[Plain[i]];
            }
        });
        unsigned best = 0;
        double bestDistance = 0;
        for (unsigned w = 0; w < LetterCount; ++w) {
            LetterCountArray counts{};
            for (unsigned y = 0; y < LetterCount; ++y) {
                counts[y] = even[(y + w) % LetterCount] + odd[(y + LetterCount - w) % LetterCount];
            }
            const double distance = ChiSquareDistance(counts, reference);
            if (w == 0 || distance < bestDistance) {
                best = w;
                bestDistance = distance;
            }
        }
        return best;
    }

    // The sum of the quadgram values of the windows that hold a letter of the chain: the score of
    // the whole plaintext less a part that the chain's keyword letter does not change.
    double ChainScore(std::size_t chain, const QuadgramTable& quadgrams) const {
        double sum = 0;
        for (const std::uint32_t w : Windows[chain]) {
            sum += WindowValue(w, quadgrams);
        }
        return sum;
    }

    // The number of quadgrams of the texts and the sum of their values.
    std::size_t Quadgrams() const {
        std::size_t count = 0;
        ForEachText([&](std::size_t start, std::size_t end) {
            count += end - start >= 4 ? end - start - 3 : 0;
        });
        return count;
    }
    double Score(const QuadgramTable& quadgrams) const {
        double sum = 0;
        ForEachText([&](std::size_t start, std::size_t end) {
            for (std::size_t w = start; w + 4 <= end; ++w) {
                sum += WindowValue(w, quadgrams);
            }
        });
        return sum;
    }

private:
    template <typename Visit> void ForEachText(Visit visit) const {
        for (std::size_t t = 0; t + 1 < Starts.size(); ++t) {
            visit(Starts[t], Starts[t + 1]);
        }
    }

    double WindowValue(std::size_t w, const QuadgramTable& quadgrams) const {
        const unsigned char* p = Plain.data() + w;
        return quadgrams.LogProbability(QuadgramTable::Index(p[0], p[1], p[2], p[3]));
    }

    std::size_t Length;
    std::vector<unsigned char> Cipher;
    std::vector<unsigned char> Plain;
    std::vector<std::size_t> Starts;                 // of each text, and the end of the last
    std::vector<std::vector<std::uint32_t>> Windows; // starts of the quadgrams that hold a chain
};

unsigned Shift(char letter) {
    return static_cast<unsigned>(letter - 'A');
}

// The keyword refined on the letters, which hold the plaintext under it on entry.
bool Refine(Text& key, ChainedLetters& letters, const QuadgramTable& quadgrams) {
    const std::size_t length = key.size();
    // A chain's scores depend only on the letters of the chains up to three away, so a chain
    // whose neighbours kept their letters since its last sweep would keep its own.
    std::vector<bool> stale(length, true);
    bool changed = false;
    for (bool improved = true; improved;) {
        improved = false;
        for (std::size_t chain = 0; chain < length; ++chain) {
            if (!stale[chain]) {
                continue;
            }
            stale[chain] = false;
            std::array<double, LetterCount> scores{};
            for (unsigned w = 0; w < LetterCount; ++w) {
                letters.SetChain(chain, w);
                scores[w] = letters.ChainScore(chain, quadgrams);
            }
            const unsigned current = Shift(key[chain]);
            const auto highest = std::max_element(scores.begin(), scores.end());
            const unsigned taken = scores[current] == *highest
                                       ? current
                                       : static_cast<unsigned>(highest - scores.begin());
            letters.SetChain(chain, taken);
            if (taken == current) {
                continue;
            }
            key[chain] = static_cast<char>('A' + taken);
            for (std::size_t d = 1; d <= 3; ++d) {
                stale[(chain + d) % length] = true;
                stale[(chain + 3 * length - d) % length] = true;
            }
            stale[chain] = false; // its own letter does not move a chain's scores
            improved = changed = true;
        }
    }
    return changed;
}

// The keyword whose chains come closest to the reference, with the letters deciphered under it.
Text ClosestKey(ChainedLetters& letters, const ReferenceTable& reference) {
    Text key;
    for (std::size_t chain = 0; chain < letters.Chains(); ++chain) {
        const unsigned shift = letters.ClosestShift(chain, reference);
        letters.SetChain(chain, shift);
        key += static_cast<char>('A' + shift);
    }
    return key;
}

// Whether every chain of the length holds enough letters to be scored.
bool LongEnough(const ChainedLetters& letters) {
    for (std::size_t chain = 0; chain < letters.Chains(); ++chain) {
        if (letters.ChainLetters(chain) < MinChainLetters) {
            return false;
        }
    }
    return true;
}

std::size_t LetterTotal(std::span<const Text> texts) {
    std::size_t total = 0;
    for (const Text& text : texts) {
        total += text.size();
    }
    return total;
}

} // namespace

bool RefineAutokeyKey(Text& key, std::span<const Text> texts, const QuadgramTable& quadgrams) {
    if (key.empty()) {
        return false;
    }
    std::vector<Text> capitals;
    for (const Text& text : texts) {
        capitals.push_back(CapitalsOf(text));
    }
    ChainedLetters letters(capitals, key.size());
    for (std::size_t chain = 0; chain < key.size(); ++chain) {
        letters.SetChain(chain, Shift(key[chain]));
    }
    return Refine(key, letters, quadgrams);
}

AutokeySolution SolveAutokey(std::span<const Text> texts, const ReferenceTable& reference,
                             const QuadgramTable& quadgrams, std::optional<int> length) {
    const std::vector<Text> scored = OpeningLetters(texts, AutokeyChoiceLetters);
    AutokeySolution best;
    std::optional<double> bestValue;
    Text bestStart;
    const int first = length ? std::clamp(*length, 1, MaxAutokeyLength) : 1;
    const int last = length ? first : MaxAutokeyLength;
    for (int m = first; m <= last; ++m) {
        ChainedLetters letters(scored, static_cast<std::size_t>(m));
        if (m > first && !LongEnough(letters)) {
            break;
        }
        Text key = ClosestKey(letters, reference);
        const std::size_t quadgramCount = letters.Quadgrams();
        if (quadgramCount == 0) { // nothing to score: the chains' start stands
            best.Length = m;
            best.Key = std::move(key);
            return best;
        }
        const Text start = key;
        Refine(key, letters, quadgrams);
        const double mean = letters.Score(quadgrams) / static_cast<double>(quadgramCount);
        best.Lengths[static_cast<std::size_t>(m - 1)] = mean;
        const double value = mean - AutokeyLetterCost * m;
        if (!bestValue || value > *bestValue) {
            bestValue = value;
            best.Length = m;
            best.Key = std::move(key);
            bestStart = start;
        }
    }
    if (LetterTotal(scored) == AutokeyChoiceLetters) {
        RefineAutokeyKey(best.Key, OpeningLetters(texts, AutokeyRefinementLetters), quadgrams);
    }
    best.Refined = best.Key != bestStart;
    return best;
}

} // namespace letterstat
