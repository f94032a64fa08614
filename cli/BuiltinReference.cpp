/*
 * Resolves a reference name to its table; the comparison is exact, so "DE" throws too.
 */
#include "BuiltinReference.h"

#include "CliFailure.h"

namespace letterstat::cli {

ReferenceTable ReferenceNamed(const std::string& name) {
    if (name != "de") {
        throw CliFailure("Unbekannte Referenz: " + name + " (eingebaut ist de).");
    }
    return GermanReference();
}

} // namespace letterstat::cli
