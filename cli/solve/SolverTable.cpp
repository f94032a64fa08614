#include "cli/solve/SolverTable.h"

#include "cli/solve/Solvers.h"
#include "engine/ciphers/CipherTable.h"

#include <array>

namespace letterstat::cli {

namespace {

// A cipher that solve breaks is a row here and its pass in Solvers.h.
constexpr std::array<SolverSpec, 9> Solvers{{
    {CipherKind::Caesar, SolveCaesar},
    {CipherKind::Vigenere, SolveVigenere},
    {CipherKind::Substitution, SolveSubstitutionCipher},
    {CipherKind::Affine, SolveAffineCipher},
    {CipherKind::Transposition, SolveTranspositionCipher},
    {CipherKind::Beaufort, SolveBeaufortCipher},
    {CipherKind::Autokey, SolveAutokeyCipher},
    {CipherKind::Playfair, SolvePlayfairCipher},
    {CipherKind::Adfgx, SolveAdfgxCipher},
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

} // namespace letterstat::cli
