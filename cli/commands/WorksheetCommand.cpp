#include "cli/commands/Builtins.h"
#include "cli/output/CliFailure.h"

namespace letterstat::cli {

// Placeholder until the worksheet is written.
void RunWorksheet(const CommandContext&) {
    throw CliFailure("worksheet: noch nicht gebaut");
}

} // namespace letterstat::cli
