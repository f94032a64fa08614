/*
 * Turns a refused reference table into an exception, so that callers of ReferenceOfOption get a
 * usable table by value.
 */
#include "cli/options/ReferenceOption.h"

#include "cli/input/ReferenceTableFile.h"
#include "cli/output/CliFailure.h"

namespace letterstat::cli {

ReferenceTable ReferenceOfOption(const std::string& nameOrFile) {
    ReadReference read = LoadReference(nameOrFile);
    if (!read.table) {
        throw CliFailure(read.error);
    }
    return *read.table;
}

} // namespace letterstat::cli
