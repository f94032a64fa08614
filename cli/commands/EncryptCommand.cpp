#include "cli/commands/Builtins.h"
#include "cli/output/CliFailure.h"

namespace letterstat::cli {

// Placeholder until the cipher commands are written.
void RunEncrypt(const CommandContext&) {
    throw CliFailure("encrypt: noch nicht gebaut");
}

void RunDecrypt(const CommandContext&) {
    throw CliFailure("decrypt: noch nicht gebaut");
}

} // namespace letterstat::cli
