#pragma once

#include "cli/commands/CommandContext.h"

namespace letterstat::cli {

// The window's refusal of an empty text.
inline constexpr const char* EmptyInputMessage = "Die Eingabeseite darf nicht leer sein!";

// The entry functions of the commands, one file each; the command table names them.
void RunClean(const CommandContext& context);
void RunFreq(const CommandContext& context);
void RunBlocks(const CommandContext& context);
void RunBigrams(const CommandContext& context);
void RunNgrams(const CommandContext& context);
void RunStats(const CommandContext& context);
void RunKasiski(const CommandContext& context);
void RunIdentify(const CommandContext& context);
void RunReference(const CommandContext& context);
void RunChart(const CommandContext& context);
void RunReport(const CommandContext& context);
void RunSolve(const CommandContext& context);
void RunWorkbench(const CommandContext& context);
void RunEncrypt(const CommandContext& context);
void RunDecrypt(const CommandContext& context);
void RunWorksheet(const CommandContext& context);

} // namespace letterstat::cli
