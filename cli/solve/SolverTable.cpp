/*
 * Binds each cipher that solve breaks to its pass, the options the pass reads, its default time
 * budget and its help paragraph. The functions at the end all work from that one table, so names
 * and option lists follow its row order. Budgets come from default-constructed solver settings,
 * whereas the figures in the help paragraphs are plain text and must be kept in step with the
 * solvers by hand.
 */
#include "cli/solve/SolverTable.h"

#include "cli/solve/Solvers.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/solvers/SubstitutionSolver.h"
#include "engine/solvers/TranspositionSolver.h"
#include "engine/solvers/AdfgxSolver.h"
#include "engine/solvers/PlayfairSolver.h"

#include <array>
#include <vector>

namespace letterstat::cli {

namespace {

// How each solver finds its key, for --help.
constexpr std::string_view CaesarHelp =
    "die Verschiebung k mit dem kleinsten Chi-Quadrat gegen die Referenz";
// At 0,05 a key letter, period 10 must beat period 5 by more than 0,25 in mean score to be chosen.
// Four letters a column ask for 80 letters at period 20, forty a column for 800.
constexpr std::string_view VigenereHelp =
    "je Periode 1 bis 20 (mindestens 4 Buchstaben je Spalte) ein Schlüssel: jeder Buchstabe "
    "die Caesar-Verschiebung seiner Spalte (A = 0), dann mit den Quadgrammen verbessert. "
    "Gewählt wird die Periode, deren Schlüssel den ersten 2000 Buchstaben der ersten Datei "
    "die höchste mittlere Bewertung je Quadgramm gibt, abzüglich 0,05 je Schlüsselbuchstabe; "
    "ein Schlüssel, der sich wiederholt, zählt mit seiner kürzeren Periode. Hat jede Spalte "
    "jeder Periode 40 Buchstaben, werden nur die Perioden bewertet, deren mittlere "
    "Spaltenkoinzidenz höchstens 0,020 unter der höchsten liegt. Der gewählte Schlüssel wird "
    "dann an den ersten 10.000 Buchstaben verbessert";
// The key maps cipher letters to plain ones: with E in third place, each C of the ciphertext
// becomes E. The cipher alphabet runs the other way and has C in fifth place.
constexpr std::string_view SubstitutionHelp =
    "Bergsteigen mit zufälligen Neustarts auf den Quadgrammen, die 20 besten Gipfel weiter auf "
    "Quadgrammen und dreimal den deutschen Wörtern, bei kurzen Texten dann von den drei besten "
    "Schlüsseln aus mit zufälligen Stößen (drei Tausche) weiter, bis 50 Stöße nacheinander "
    "nichts Besseres finden; Schlüssel: 26 Buchstaben, der i-te ist der Klartextbuchstabe des "
    "i-ten Geheimbuchstabens; cipherAlphabet und keyText sind das Geheimalphabet für decrypt";
// 312 is 12 · 26: twelve values of a below 26 are coprime to it, each tried with 26 values of b.
// With a = 2 or 13, different letters would encrypt alike.
constexpr std::string_view AffineHelp =
    "alle 312 Schlüssel (a, b) mit x -> (a·x + b) mod 26 (A = 0), a teilerfremd zu 26: der "
    "Klartext mit der höchsten Bewertung gewinnt (bei Gleichstand das kleinste a, dann das "
    "kleinste b)";
// Under the key 2, 0, 1 the plaintext ABCDE stands in rows ABC and DE and is read as C, AD, BE:
// CADBE. The deduction log10 N! is about 0,8 for 3 columns and 4,6 for 8, so 8 columns must score
// about 3,8 more to win.
constexpr std::string_view TranspositionHelp =
    "Spaltentransposition: der Klartext zeilenweise in N Spalten geschrieben (die letzte "
    "Zeile darf kürzer sein, ihre Buchstaben stehen in den ersten Spalten), spaltenweise in "
    "der Reihenfolge des Schlüssels gelesen; der Schlüssel ist die Liste der Klartextspalten "
    "in Lesereihenfolge (ab 0). Ohne --columns wird jedes N von 2 bis 20 mit mindestens 3 "
    "Zeilen versucht; es gewinnt die höchste Bewertung abzüglich log10 N! (der "
    "Wahrscheinlichkeit einer Reihenfolge unter allen N!, damit viele Spalten über wenigen "
    "Zeilen nicht allein durch die Zahl ihrer Reihenfolgen gewinnen). Bis 8 Spalten werden "
    "alle Reihenfolgen versucht, darüber Bergsteigen mit Neustarts (Tausch und Verschieben "
    "von Spalten und Spaltenfolgen); die beste Reihenfolge wird zuletzt nach der "
    "Wahrscheinlichkeit jedes Buchstabens nach den drei vor ihm verfeinert, damit ein um "
    "einen Buchstaben verschobener Klartext nicht den richtigen schlägt; die Buchstaben jeder "
    "DATEI sind für sich in Spalten geschrieben";
// For example, k = 3 and p = 5 give c = 24; negated that is 2, which is 5 shifted by 23, the
// negated key letter.
constexpr std::string_view BeaufortHelp =
    "wie vigenere auf den negierten Buchstaben (aus c = k − p wird −c = p − k, ein "
    "Vigenère-Text unter dem negierten Schlüssel): dieselbe Wahl der Periode, dann der "
    "Schlüssel zurück negiert";
// With m = 3 the first key letter alone settles plaintext letters 0, 3, 6 and so on, so each chain
// can be tested without knowing the other key letters.
constexpr std::string_view AutokeyHelp =
    "für jede Länge m des Schlüsselworts von 1 bis 12 (mindestens 4 Buchstaben je Kette): der "
    "Schlüsselbuchstabe j bestimmt die Kette der Klartextbuchstaben j, j + m, j + 2m, …, "
    "jeder der Geheimbuchstabe minus den Klartextbuchstaben m Stellen davor; jeder Buchstabe "
    "zuerst nach dem Chi-Quadrat seiner Kette gegen die Referenz, dann mit den Quadgrammen "
    "des ganzen Klartextes verbessert. Gewählt wird die Länge mit der höchsten mittleren "
    "Bewertung je Quadgramm der ersten 2000 Buchstaben, abzüglich 0,05 je Schlüsselbuchstabe "
    "(bei Gleichstand die kürzere); das Schlüsselwort wird dann an den ersten 10.000 "
    "Buchstaben verbessert";
constexpr std::string_view PlayfairHelp =
    "Wanderungen bei fester Temperatur über die Quadrate, jede von einem zufälligen Quadrat "
    "aus (Tausch zweier Buchstaben, zweier Zeilen oder Spalten, Spiegeln und Stürzen), "
    "bewertet nach den Quadgrammen des Klartextes ohne die Füllbuchstaben; die besten "
    "Ergebnisse weiter auf Quadgrammen und deutschen Wörtern. Die Suche endet, wenn drei "
    "Wanderungen auf derselben besten Bewertung enden, nach höchstens einer festen Zahl von "
    "Wanderungen oder mit der Zeit. Jede DATEI braucht eine gerade Zahl von Buchstaben und "
    "kein J; Schlüssel: das Quadrat zeilenweise";
// Five letters taken in twos make 25 pairs, one for each cell of the square; an odd count would
// leave half a pair.
constexpr std::string_view AdfgxHelp =
    "zuerst die Spaltenfolge: jede Spaltenzahl von 2 bis 12 mit mindestens zwei Zeilen; unter "
    "der richtigen Folge sind die Koordinatenpaare eine einfache Substitution des Deutschen, "
    "ihre 25 Anzahlen so ungleich wie deutsche Buchstaben, bewertet nach der Log-Likelihood "
    "unter den deutschen Anteilen nach Rang; bis 8 Spalten alle Reihenfolgen, darüber "
    "Bergsteigen mit Neustarts, die Spaltenzahlen verglichen mit log10 N!. Dann das Quadrat "
    "mit dem Substitutionslöser auf den 25 Paaren. Der Geheimtext besteht nur aus A, D, F, G "
    "und X, in jeder DATEI eine gerade Zahl; gesucht wird an der längsten DATEI. Schlüssel: "
    "das Quadrat, ein Komma, die Spalten in Lesereihenfolge (ab 0)";

// A cipher that solve breaks is a row here and its pass in Solvers.h.
constexpr std::array<SolverSpec, 9> Solvers{{
    {CipherKind::Caesar, SolveCaesar, {}, nullptr, CaesarHelp},
    {CipherKind::Vigenere, SolveVigenere, {Option::Period}, nullptr, VigenereHelp},
    {CipherKind::Substitution,
     SolveSubstitutionCipher,
     {Option::Seed, Option::Seconds},
     [] { return SubstitutionSettings().Seconds; },
     SubstitutionHelp},
    {CipherKind::Affine, SolveAffineCipher, {}, nullptr, AffineHelp},
    {CipherKind::Transposition,
     SolveTranspositionCipher,
     {Option::Columns, Option::Seed, Option::Seconds},
     [] { return TranspositionSettings().Seconds; },
     TranspositionHelp},
    {CipherKind::Beaufort, SolveBeaufortCipher, {Option::Period}, nullptr, BeaufortHelp},
    {CipherKind::Autokey, SolveAutokeyCipher, {Option::Period}, nullptr, AutokeyHelp},
    {CipherKind::Playfair,
     SolvePlayfairCipher,
     {Option::Seed, Option::Seconds},
     [] { return PlayfairSettings().Seconds; },
     PlayfairHelp},
    {CipherKind::Adfgx,
     SolveAdfgxCipher,
     {Option::Seed, Option::Seconds},
     [] { return AdfgxSettings().Seconds; },
     AdfgxHelp},
}};

} // namespace

std::span<const SolverSpec> SolverTable() {
    return Solvers;
}

std::span<const std::string_view> SolverNames() {
    // Static because the returned span points into it: a plain local would leave the span
    // dangling.
    static const auto names = [] {
        std::array<std::string_view, Solvers.size()> list{};
        for (std::size_t i = 0; i < Solvers.size(); ++i) {
            list[i] = CipherOf(Solvers[i].Kind).Name;
        }
        return list;
    }();
    return names;
}

// The name must match exactly, so a prefix or another case yields null. A hit points into the
// constant table and stays valid for the whole run.
const SolverSpec* FindSolver(std::string_view name) {
    for (const SolverSpec& solver : Solvers) {
        if (CipherOf(solver.Kind).Name == name) {
            return &solver;
        }
    }
    return nullptr;
}

std::string SolversReading(Option option) {
    // Gathered before joining, since the separator depends on which name is last; with no reader
    // the result is empty.
    std::vector<std::string_view> names;
    for (const SolverSpec& solver : Solvers) {
        if (solver.options.Has(option)) {
            names.push_back(CipherOf(solver.Kind).Name);
        }
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first name is tested before the last, so a single name stands without a separator.
        // Three names get none, a comma and "und" in turn.
        list += (i == 0 ? "" : i + 1 == names.size() ? " und " : ", ") + std::string(names[i]);
    }
    return list;
}

} // namespace letterstat::cli
