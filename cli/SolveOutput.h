#pragma once

#include "Options.h"
#include "SolveResult.h"

#include <string>

namespace letterstat::cli {

// {"cipher": ..., "key": ..., "plaintext": ..., "score": x, ...} with the kind's own figures.
std::string SolveJson(const SolveResult& result);

// The key, the figures and the plaintext, German, in the output encoding.
std::string SolveText(const SolveResult& result, char decimalSeparator, Encoding encoding);

} // namespace letterstat::cli
