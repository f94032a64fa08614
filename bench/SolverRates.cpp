// Measures how often the solvers break windows of the German test prose, by text length, and
// prints the tables of the README. Not run by CTest; see the README.
//   letterstat-solver-rates [PROSE-FILE [substitution|caesar|vigenere|affine|transposition]]
#include "engine/ciphers/AffineSolver.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/ciphers/SubstitutionSolver.h"
#include "engine/ciphers/TranspositionSolver.h"
#include "engine/ciphers/VigenereSolver.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/statistics/LetterStatistics.h"
#include "engine/statistics/ReferenceTable.h"
#include "engine/text/TextCleaning.h"
#include "engine/words/GermanWords.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

using namespace letterstat;

namespace {

constexpr std::size_t MaxWindows = 100;
constexpr std::size_t TranspositionWindows = 50; // per row of the table: a search takes up to 1 s

Text ProseLetters(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    AnalysisState state;
    return bytes.str().empty() ? Text() : NormalizeText(state, bytes.str());
}

Text Shifted(const Text& letters, const Text& key) {
    Text out = letters;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char>('A' + (out[i] - 'A' + key[i % key.size()] - 'A') % 26);
    }
    return out;
}

double AgreeingShare(const Text& a, const Text& b) {
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        same += a[i] == b[i] ? 1 : 0;
    }
    return static_cast<double>(same) / static_cast<double>(a.size());
}

std::vector<std::size_t> Starts(const Text& prose, std::size_t length) {
    std::vector<std::size_t> starts;
    for (std::size_t s = 0; s + length <= prose.size() && starts.size() < MaxWindows; s += length) {
        starts.push_back(s);
    }
    return starts;
}

void Substitution(const Text& prose) {
    std::printf(
        "| Buchstaben | Fenster | gelöst (≥ 95 %% richtig) | mittlere Zeit | längste Zeit |\n");
    std::printf("|---:|---:|---:|---:|---:|\n");
    SplitMix64 random(1);
    for (const std::size_t length :
         {40u, 50u, 60u, 80u, 100u, 150u, 200u, 300u, 400u, 600u, 1000u}) {
        int solved = 0;
        double total = 0;
        double longest = 0;
        const auto starts = Starts(prose, length);
        for (const std::size_t start : starts) {
            SubstitutionKey key = IdentityKey();
            for (int i = LetterCount - 1; i > 0; --i) {
                std::swap(key[i], key[random.Below(static_cast<std::uint64_t>(i) + 1)]);
            }
            const Text plain = prose.substr(start, length);
            const Text cipher = ApplySubstitution(key, plain);
            const auto begin = std::chrono::steady_clock::now();
            const SubstitutionSolution solution =
                SolveSubstitution(cipher, GermanQuadgrams(), GermanWords(), {});
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            total += seconds;
            longest = std::max(longest, seconds);
            solved += AgreeingShare(ApplySubstitution(solution.Key, cipher), plain) >= 0.95;
        }
        std::printf("| %zu | %zu | %.1f %% | %.2f s | %.2f s |\n", length, starts.size(),
                    100.0 * solved / static_cast<double>(starts.size()),
                    total / static_cast<double>(starts.size()), longest);
    }
}

void Caesar(const Text& prose) {
    std::printf("| Buchstaben | Fenster × 26 Verschiebungen | richtig |\n|---:|---:|---:|\n");
    for (const std::size_t length : {20u, 30u, 40u, 50u, 80u}) {
        int right = 0;
        int tries = 0;
        for (std::size_t s = 0; s + length <= prose.size(); s += length) {
            for (int shift = 0; shift < LetterCount; ++shift) {
                const Text cipher =
                    Shifted(prose.substr(s, length), Text(1, static_cast<char>('A' + shift)));
                LetterCountArray counts{};
                for (const char c : cipher) {
                    ++counts[c - 'A'];
                }
                right += BestCaesarShift(CaesarChiSquares(counts, GermanReference())) == shift;
                ++tries;
            }
        }
        std::printf("| %zu | %d | %.2f %% |\n", length, tries, 100.0 * right / tries);
    }
}

void Vigenere(const Text& prose, std::size_t perKeyLetter) {
    std::printf(
        "| Schlüssellänge | Buchstaben | Fenster | Periode richtig | Schlüssel richtig |\n");
    std::printf("|---:|---:|---:|---:|---:|\n");
    SplitMix64 random(2);
    for (int keyLength = 3; keyLength <= 12; ++keyLength) {
        const std::size_t length = perKeyLetter * static_cast<std::size_t>(keyLength);
        int periods = 0;
        int keys = 0;
        int windows = 0;
        for (std::size_t s = 0; s + length <= prose.size(); s += (length + 1) / 2) {
            Text key;
            while (static_cast<int>(key.size()) < keyLength) {
                const char letter = static_cast<char>('A' + random.Below(LetterCount));
                if (key.find(letter) == Text::npos) {
                    key += letter;
                }
            }
            const std::vector<Text> texts{Shifted(prose.substr(s, length), key)};
            const VigenereSolution solution =
                SolveVigenere(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
            periods += solution.Period == keyLength;
            keys += solution.Key == key;
            ++windows;
        }
        std::printf("| %d | %zu | %d | %.1f %% | %.1f %% |\n", keyLength, length, windows,
                    100.0 * periods / windows, 100.0 * keys / windows);
    }
}

void Affine(const Text& prose) {
    std::printf("| Buchstaben | Fenster | richtig |\n|---:|---:|---:|\n");
    SplitMix64 random(3);
    for (const std::size_t length : {20u, 30u, 40u, 50u, 80u}) {
        int right = 0;
        int windows = 0;
        for (std::size_t s = 0; s + length <= prose.size(); s += length) {
            const AffineKey key{AffineFactors[random.Below(AffineFactors.size())],
                                static_cast<int>(random.Below(LetterCount))};
            const AffineSolution solution =
                SolveAffine(EncipherAffine(key, prose.substr(s, length)), GermanQuadgrams());
            right += solution.Key.A == key.A && solution.Key.B == key.B;
            ++windows;
        }
        std::printf("| %zu | %d | %.2f %% |\n", length, windows, 100.0 * right / windows);
    }
}

// Windows of rows full rows and a last row of a random length, spread over the prose.
void Transposition(const Text& prose) {
    std::printf("| Spalten | volle Zeilen | Fenster | Spaltenzahl richtig | Klartext richtig | "
                "mittlere Zeit | längste Zeit |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|\n");
    SplitMix64 random(4);
    for (const std::size_t rows : {10u, 15u}) {
        for (std::size_t n = 5; n <= 15; ++n) {
            int columns = 0;
            int right = 0;
            double total = 0;
            double longest = 0;
            const std::size_t windows = TranspositionWindows;
            for (std::size_t w = 0; w < windows; ++w) {
                const std::size_t length = rows * n + random.Below(n);
                const Text plain = prose.substr(w * (prose.size() - length) / windows, length);
                TranspositionKey key(n);
                std::iota(key.begin(), key.end(), 0);
                for (std::size_t i = n - 1; i > 0; --i) {
                    std::swap(key[i], key[random.Below(i + 1)]);
                }
                const std::vector<Text> texts{EncipherColumns(key, plain)};
                const auto begin = std::chrono::steady_clock::now();
                const TranspositionSolution solution =
                    SolveTransposition(texts, GermanQuadgrams(), std::nullopt, {});
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
                total += seconds;
                longest = std::max(longest, seconds);
                columns += solution.Columns == static_cast<int>(n);
                right += DecipherColumns(solution.Key, texts[0]) == plain;
            }
            std::printf("| %zu | %zu | %zu | %.1f %% | %.1f %% | %.2f s | %.2f s |\n", n, rows,
                        windows, 100.0 * columns / static_cast<double>(windows),
                        100.0 * right / static_cast<double>(windows),
                        total / static_cast<double>(windows), longest);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const Text prose = ProseLetters(argc > 1 ? argv[1] : LETTERSTAT_GERMAN_PROSE);
    if (prose.size() < 10000) {
        std::fprintf(stderr, "Testprosa nicht gefunden oder zu kurz\n");
        return 1;
    }
    const std::string only = argc > 2 ? argv[2] : "";
    if (only.empty() || only == "substitution") {
        std::printf("Einfache Substitution (Vorgaben: 2 s, Startwert 1):\n\n");
        Substitution(prose);
    }
    if (only.empty() || only == "caesar") {
        std::printf("\nCaesar (Chi-Quadrat gegen de):\n\n");
        Caesar(prose);
    }
    for (const std::size_t perKeyLetter : {15u, 20u, 80u}) {
        if (only.empty() || only == "vigenere") {
            std::printf("\nVigenère, %zu Buchstaben je Schlüsselbuchstabe:\n\n", perKeyLetter);
            Vigenere(prose, perKeyLetter);
        }
    }
    if (only.empty() || only == "affine") {
        std::printf("\nAffin, alle 312 Schlüssel:\n\n");
        Affine(prose);
    }
    if (only.empty() || only == "transposition") {
        std::printf("\nSpaltentransposition, Spaltenzahl nicht vorgegeben (Vorgaben: 2 s, "
                    "Startwert 1):\n\n");
        Transposition(prose);
    }
    return 0;
}
