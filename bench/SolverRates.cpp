// Measures how often the solvers break windows of the German test prose, by text length, and
// prints the tables of the README. Not run by CTest; see the README.
//   letterstat-solver-rates [PROSE-FILE [substitution|caesar|vigenere|affine|transposition
//                           [SUBSTITUTION-OPTIONS]]]
// The substitution table takes --lengths=40,50,... (the lengths measured), --windows=N (per
// length, 100), --half=1|2 (only windows of that half of the prose, so that what is tuned on one
// half can be measured on the other), --spread (windows spread over the part rather than one after
// another), --stopped-clock (the search ends by its own rule, not by the time budget), --diagnose
// (for the windows not solved, how often the true key scores above the one found: then the search
// is the limit, else the model) and --jobs=N (windows solved at once). Its times are the processor
// time of each search.
#include "engine/solvers/AffineSolver.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/solvers/SubstitutionSolver.h"
#include "engine/solvers/TranspositionSolver.h"
#include "engine/solvers/VigenereSolver.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/statistics/LetterStatistics.h"
#include "engine/statistics/ReferenceTable.h"
#include "engine/text/TextCleaning.h"
#include "engine/words/GermanWords.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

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

// How the substitution table is measured: which lengths, which windows, on which clock.
struct SubstitutionRun {
    std::vector<std::size_t> Lengths{40, 50, 60, 80, 100, 150, 200, 300, 400, 600, 1000};
    std::size_t Windows = MaxWindows; // per length, at most
    int Part = 0;                     // 0: the whole prose, 1: its first half, 2: its second half
    bool Spread = false;              // windows spread over the part rather than one after another
    bool Stopped = false;             // the search on a clock that stands still
    bool Diagnose = false;            // for each failure, whether the true key scores higher
    unsigned Jobs = 1;                // windows solved at once
};

// The options of the substitution table; false on one it does not know.
bool ReadSubstitutionRun(int argc, char** argv, SubstitutionRun& run) {
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](const char* name) {
            const std::string prefix = std::string(name) + "=";
            return arg.rfind(prefix, 0) == 0 ? arg.substr(prefix.size()) : std::string();
        };
        if (arg == "--stopped-clock") {
            run.Stopped = true;
        } else if (arg == "--spread") {
            run.Spread = true;
        } else if (arg == "--diagnose") {
            run.Diagnose = true;
        } else if (!value("--lengths").empty()) {
            run.Lengths.clear();
            std::istringstream list(value("--lengths"));
            for (std::string item; std::getline(list, item, ',');) {
                run.Lengths.push_back(std::stoul(item));
            }
        } else if (!value("--windows").empty()) {
            run.Windows = std::stoul(value("--windows"));
        } else if (!value("--half").empty()) {
            run.Part = std::stoi(value("--half"));
        } else if (!value("--jobs").empty()) {
            run.Jobs = std::max(1u, static_cast<unsigned>(std::stoul(value("--jobs"))));
        } else {
            std::fprintf(stderr,
                         "Unbekannte Option %s; erlaubt: --lengths=40,50,... --windows=N "
                         "--half=1|2 --spread --stopped-clock --diagnose --jobs=N\n",
                         arg.c_str());
            return false;
        }
    }
    return true;
}

// The starts of the windows of a length in the part of the prose that the run reads.
std::vector<std::size_t> PartStarts(const Text& prose, std::size_t length,
                                    const SubstitutionRun& run) {
    const std::size_t half = prose.size() / 2;
    const std::size_t first = run.Part == 2 ? half : 0;
    const std::size_t last = run.Part == 1 ? half : prose.size();
    std::vector<std::size_t> starts;
    if (last - first < length || run.Windows == 0) {
        return starts;
    }
    const std::size_t room = last - first - length;
    const std::size_t step = run.Spread ? std::max<std::size_t>(room / run.Windows, 1) : length;
    for (std::size_t s = first; s <= last - length && starts.size() < run.Windows; s += step) {
        starts.push_back(s);
    }
    return starts;
}

// The time the calling thread has run, in seconds: on a loaded machine the time of the search
// itself.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One window solved: whether at least 95 % of its letters came out right, the time taken, and
// whether the true key scored above the key found.
struct WindowResult {
    bool Solved = false;
    bool TrueKeyHigher = false;
    double Seconds = 0;
};

void Substitution(const Text& prose, const SubstitutionRun& run) {
    std::printf(
        "| Buchstaben | Fenster | gelöst (≥ 95 %% richtig) | mittlere Zeit | längste Zeit |%s\n",
        run.Diagnose ? " Fehlschläge: wahrer Schlüssel höher bewertet |" : "");
    std::printf("|---:|---:|---:|---:|---:|%s\n", run.Diagnose ? "---:|" : "");
    SplitMix64 random(1);
    SubstitutionSettings settings;
    if (run.Stopped) {
        settings.Now = [] { return std::chrono::steady_clock::time_point(); };
    }
    for (const std::size_t length : run.Lengths) {
        const auto starts = PartStarts(prose, length, run);
        if (starts.empty()) {
            continue;
        }
        std::vector<SubstitutionKey> keys;
        for (std::size_t w = 0; w < starts.size(); ++w) {
            SubstitutionKey key = IdentityKey();
            for (int i = LetterCount - 1; i > 0; --i) {
                std::swap(key[i], key[random.Below(static_cast<std::uint64_t>(i) + 1)]);
            }
            keys.push_back(key);
        }
        std::vector<WindowResult> results(starts.size());
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t w = next++; w < starts.size(); w = next++) {
                const Text plain = prose.substr(starts[w], length);
                const Text cipher = ApplySubstitution(keys[w], plain);
                const double begin = ThreadSeconds();
                const SubstitutionSolution solution =
                    SolveSubstitution(cipher, GermanQuadgrams(), GermanWords(), settings);
                results[w].Seconds = ThreadSeconds() - begin;
                const Text found = ApplySubstitution(solution.Key, cipher);
                results[w].Solved = AgreeingShare(found, plain) >= 0.95;
                results[w].TrueKeyHigher =
                    SubstitutionFitness(plain, GermanQuadgrams(), GermanWords()) >
                    SubstitutionFitness(found, GermanQuadgrams(), GermanWords());
            }
        };
        std::vector<std::thread> threads;
        for (unsigned j = 1; j < run.Jobs; ++j) {
            threads.emplace_back(work);
        }
        work();
        for (std::thread& thread : threads) {
            thread.join();
        }
        int solved = 0;
        int searchFailures = 0;
        double total = 0;
        double longest = 0;
        for (const WindowResult& result : results) {
            solved += result.Solved ? 1 : 0;
            searchFailures += !result.Solved && result.TrueKeyHigher ? 1 : 0;
            total += result.Seconds;
            longest = std::max(longest, result.Seconds);
        }
        std::printf("| %zu | %zu | %.1f %% | %.2f s | %.2f s |", length, starts.size(),
                    100.0 * solved / static_cast<double>(starts.size()),
                    total / static_cast<double>(starts.size()), longest);
        if (run.Diagnose) {
            std::printf(" %d von %zu |", searchFailures, starts.size() - solved);
        }
        std::printf("\n");
        std::fflush(stdout);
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
        SubstitutionRun run;
        if (!ReadSubstitutionRun(argc, argv, run)) {
            return 1;
        }
        std::printf("Einfache Substitution (Vorgaben: 2 s, Startwert 1%s):\n\n",
                    run.Stopped ? ", angehaltene Uhr" : "");
        Substitution(prose, run);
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
