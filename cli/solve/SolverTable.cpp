#include "cli/solve/SolverTable.h"

#include "cli/solve/Solvers.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SubstitutionSolver.h"
#include "engine/ciphers/TranspositionSolver.h"
#include "engine/solvers/AdfgxSolver.h"
#include "engine/solvers/PlayfairSolver.h"

#include <array>
#include <vector>

namespace letterstat::cli {

namespace {

// A cipher that solve breaks is a row here and its pass in Solvers.h.
constexpr std::array<SolverSpec, 9> Solvers{{
    {CipherKind::Caesar, SolveCaesar, {}, nullptr},
    {CipherKind::Vigenere, SolveVigenere, {Option::Period}, nullptr},
    {CipherKind::Substitution,
     SolveSubstitutionCipher,
     {Option::Seed, Option::Seconds},
     [] { return SubstitutionSettings().Seconds; }},
    {CipherKind::Affine, SolveAffineCipher, {}, nullptr},
    {CipherKind::Transposition,
     SolveTranspositionCipher,
     {Option::Columns, Option::Seed, Option::Seconds},
     [] { return TranspositionSettings().Seconds; }},
    {CipherKind::Beaufort, SolveBeaufortCipher, {Option::Period}, nullptr},
    {CipherKind::Autokey, SolveAutokeyCipher, {Option::Period}, nullptr},
    {CipherKind::Playfair,
     SolvePlayfairCipher,
     {Option::Seed, Option::Seconds},
     [] { return PlayfairSettings().Seconds; }},
    {CipherKind::Adfgx,
     SolveAdfgxCipher,
     {Option::Seed, Option::Seconds},
     [] { return AdfgxSettings().Seconds; }},
}};

} // namespace

std::span<const SolverSpec> SolverTable() {
    return Solvers;
}

std::span<const std::string_view> SolverNames() {
    static const auto names = [] {
        std::array<std::string_view, Solvers.size()> list{};
        for (std::size_t i = 0; i < Solvers.size(); ++i) {
            list[i] = CipherOf(Solvers[i].Kind).Name;
        }
        return list;
    }();
    return names;
}

const SolverSpec* FindSolver(std::string_view name) {
    for (const SolverSpec& solver : Solvers) {
        if (CipherOf(solver.Kind).Name == name) {
            return &solver;
        }
    }
    return nullptr;
}

std::string SolversReading(Option option) {
    std::vector<std::string_view> names;
    for (const SolverSpec& solver : Solvers) {
        if (solver.options.Has(option)) {
            names.push_back(CipherOf(solver.Kind).Name);
        }
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == names.size() ? " und " : ", ") + std::string(names[i]);
    }
    return list;
}

} // namespace letterstat::cli
