#pragma once

#include "ReferenceTable.h"

#include <string>

namespace letterstat::cli {

// The letter reference that --reference names; only the built-in "de" for now. Any other name
// throws CliFailure.
ReferenceTable ReferenceNamed(const std::string& name);

} // namespace letterstat::cli
