#pragma once

#include "cli/commands/CommandContext.h"

namespace letterstat::cli {

struct SolveResult;

// The passes of solve, one per cipher it breaks: each reads the input, finds the key and writes
// the result with its plaintext.
void SolveCaesar(const CommandContext& context, SolveResult& result);
void SolveVigenere(const CommandContext& context, SolveResult& result);
void SolveSubstitutionCipher(const CommandContext& context, SolveResult& result);
void SolveAffineCipher(const CommandContext& context, SolveResult& result);
void SolveTranspositionCipher(const CommandContext& context, SolveResult& result);
void SolveBeaufortCipher(const CommandContext& context, SolveResult& result);
void SolveAutokeyCipher(const CommandContext& context, SolveResult& result);
void SolvePlayfairCipher(const CommandContext& context, SolveResult& result);
void SolveAdfgxCipher(const CommandContext& context, SolveResult& result);

} // namespace letterstat::cli
