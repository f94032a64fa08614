#pragma once

#include "Options.h"
#include "SolveResult.h"

namespace letterstat::cli {

class ResultFile;

// {"cipher": ..., "key": ..., "plaintext": ..., "score": x, ...} with the kind's own figures. The
// plaintext holds capitals only, which JSON takes as they are, so it goes out without a copy.
void WriteSolveJson(const SolveResult& result, ResultFile& file);

// The key, the figures and the plaintext, German, in the output encoding.
void WriteSolveText(const SolveResult& result, char decimalSeparator, Encoding encoding,
                    ResultFile& file);

} // namespace letterstat::cli
