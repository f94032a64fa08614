/*
 * Holds words as packed edges and scores text by walking along them. The constructor from counts
 * merges the words, places their log-probabilities on a grid of levels, builds a trie and flattens
 * it into edges; the other constructor takes such edges as they are. LogProbability walks one
 * word, while ScoreLetters starts a walk at each letter to find the best reading. A state is the
 * index of its first edge, and 0 means the root at the start of a walk but a dead end after a
 * letter.
 */
#include "engine/words/WordTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace letterstat {

namespace {

// For example, letter D (3) as last edge, with level 2 and target 7, packs to 3 + 32 + 128 + 28672
// = 28835.
constexpr std::uint32_t LetterBits = 0x1F;
constexpr std::uint32_t LastEdge = 1u << 5;
constexpr unsigned LevelShift = 6;
constexpr std::uint32_t LevelBits = 0x3F;
constexpr unsigned TargetShift = 12;
// The target has the 20 bits above TargetShift, so edge indices must stay below this.
constexpr std::uint32_t MaxEdges = 1u << 20;

// The edge of the state whose edges begin at first that reads the letter, or none.
const std::uint32_t* EdgeOf(std::span<const std::uint32_t> edges, std::uint32_t first,
                            std::uint8_t letter) {
    for (std::uint32_t k = first; k < edges.size(); ++k) {
        if ((edges[k] & LetterBits) == letter) {
            return &edges[k];
        }
        // Edges of different states lie next to each other, so going past the last one would read
        // another state's letters.
        if ((edges[k] & LastEdge) != 0) {
            break;
        }
    }
    return nullptr;
}

// A node of the trie that the counts are first put in.
struct TrieNode {
    std::map<std::uint8_t, std::size_t> Children; // by letter, to the node's index
    unsigned Level = 0;
};

} // namespace

WordTable::WordTable(std::span<const WordCount> counts, float unknown) : UnknownLetter(unknown) {
    std::map<std::string, double> words;
    double total = 0;
    for (const WordCount& word : counts) {
        const bool capitals = std::all_of(word.Letters.begin(), word.Letters.end(),
                                          [](char c) { return c >= 'A' && c <= 'Z'; });
        // Entries skipped here stay out of the total too, so they take no probability from the
        // others.
        if (capitals && !word.Letters.empty() && word.Count > 0) {
            words[word.Letters] += word.Count;
            total += word.Count;
        }
    }
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const auto& [letters, count] : words) {
        lowest = std::min(lowest, std::log10(count / total));
        highest = std::max(highest, std::log10(count / total));
    }
    // With a lowest of -8.2 and a highest of -2.0 the step is 6.2 / 62 = 0.1, and a word at -5.1
    // gets level 1 + 31 = 32. Equally frequent words give step 0 and all get level 1.
    const double step = highest > lowest ? (highest - lowest) / (Levels - 1) : 0;
    // Fills Values, which the loop below reads for Richest; without words the lowest is still
    // infinite, so 0 stands in.
    SetLevels(words.empty() ? 0.0f : static_cast<float>(lowest), static_cast<float>(step));

    std::vector<TrieNode> nodes(1);
    Richest = -std::numeric_limits<float>::infinity();
    for (const auto& [letters, count] : words) {
        std::size_t node = 0;
        for (const char c : letters) {
            const auto letter = static_cast<std::uint8_t>(c - 'A');
            const auto found = nodes[node].Children.find(letter);
            if (found != nodes[node].Children.end()) {
                node = found->second;
            } else {
                // The size before emplace_back is the index of the new node. Nodes are referred to
                // by index because growing the vector moves them.
                nodes[node].Children.emplace(letter, nodes.size());
                node = nodes.size();
                nodes.emplace_back();
            }
        }
        const double level = step > 0 ? std::round((std::log10(count / total) - lowest) / step) : 0;
        // Level 0 is left for nodes where no word ends.
        nodes[node].Level = 1 + static_cast<unsigned>(level);
        // Uses the rounded grid value, as scoring does, so that the bound holds for the scores
        // really given.
        Richest = std::max(Richest, Values[nodes[node].Level] / static_cast<float>(letters.size()));
    }
    // Each node's edges in a row, in the order of the nodes, which puts the root's first.
    std::vector<std::uint32_t> first(nodes.size(), 0);
    std::uint32_t next = 0;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        // AB and AC give the root edge 0 and node A edges 1 and 2; the leaves get 0, which no
        // other child can have because the root's edges come first.
        first[n] = nodes[n].Children.empty() ? 0 : next;
        next += static_cast<std::uint32_t>(nodes[n].Children.size());
        if (next >= MaxEdges) {
            throw std::length_error("zu viele Wörter für eine Worttabelle");
        }
    }
    Owned.reserve(next);
    for (const TrieNode& node : nodes) {
        std::size_t k = 0;
        for (const auto& [letter, child] : node.Children) {
            const bool last = ++k == node.Children.size();
            Owned.push_back(letter | (last ? LastEdge : 0) | nodes[child].Level << LevelShift |
                            first[child] << TargetShift);
        }
    }
    // The span is set after the last push_back, when the storage no longer moves.
    Edges = Owned;
}

WordTable::WordTable(const WordLevels& levels)
    : Edges(levels.Edges), UnknownLetter(levels.Unknown), Richest(levels.Richest) {
    SetLevels(levels.Lowest, levels.Step);
}

void WordTable::SetLevels(float lowest, float step) {
    Values[0] = -std::numeric_limits<float>::infinity();
    for (int k = 1; k <= Levels; ++k) {
        Values[k] = lowest + step * static_cast<float>(k - 1);
    }
}

std::optional<float> WordTable::LogProbability(std::string_view word) const {
    std::uint32_t state = 0;
    unsigned level = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // State 0 after a letter is a dead end; going on would restart at the root and accept ABAB
        // when only AB is a word.
        if (word[i] < 'A' || word[i] > 'Z' || (i > 0 && state == 0)) {
            return std::nullopt;
        }
        const std::uint32_t* edge = EdgeOf(Edges, state, static_cast<std::uint8_t>(word[i] - 'A'));
        if (edge == nullptr) {
            return std::nullopt;
        }
        level = (*edge >> LevelShift) & LevelBits;
        state = *edge >> TargetShift;
    }
    // Covers the empty word and a mere beginning of a longer word.
    if (level == 0) {
        return std::nullopt;
    }
    return Values[level];
}

double WordTable::Score(std::string_view text) const {
    std::vector<std::uint8_t> letters;
    letters.reserve(text.size());
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            letters.push_back(static_cast<std::uint8_t>(c - 'A'));
        }
    }
    std::vector<double> best(letters.size() + 1);
    return ScoreLetters(letters.data(), letters.size(), best.data());
}

// best[i] is the log-probability of the best reading of the first i letters; each position
// passes on a letter outside words and every word that starts there, found by one walk along
// the automaton, so the work is the letters times the length of the words they begin.
double WordTable::ScoreLetters(const std::uint8_t* letters, std::size_t n, double* best) const {
    best[0] = 0;
    std::fill(best + 1, best + n + 1, -std::numeric_limits<double>::infinity());
    for (std::size_t i = 0; i < n; ++i) {
        // best[i] is final here, since all steps into position i come from earlier ones.
        best[i + 1] = std::max(best[i + 1], best[i] + UnknownLetter);
        std::uint32_t state = 0;
        for (std::size_t j = i; j < n && !Edges.empty(); ++j) {
            const std::uint32_t* edge = EdgeOf(Edges, state, letters[j]);
            if (edge == nullptr) {
                break;
            }
            if (const unsigned level = (*edge >> LevelShift) & LevelBits; level != 0) {
                // With -3 for an unknown letter and -4 for ERDE, four single letters give -12 and
                // the word replaces that with -4.
                best[j + 1] = std::max(best[j + 1], best[i] + Values[level]);
            }
            state = *edge >> TargetShift;
            if (state == 0) {
                break;
            }
        }
    }
    return best[n];
}

} // namespace letterstat
