#pragma once

#include "cli/options/Options.h"
#include "cli/solve/SolveResult.h"

namespace letterstat::cli {

class ResultTarget;

// The result of solve around its plaintext, which goes out between the two parts as it is
// decrypted: capitals only, the same bytes in both encodings and in JSON. With --json
// {"cipher": ..., "key": ..., "plaintext": ..., "score": x, ...} with the kind's own figures;
// else the key and its figures, the plaintext and then its score, German, in the output encoding.
class SolveResultWriter {
public:
    SolveResultWriter(const Options& options, ResultTarget& file);

    // Everything before the plaintext: what the key is.
    void WriteHead(const SolveResult& result);

    // Everything after it: the score and the rest of the figures.
    void WriteTail(const SolveResult& result);

private:
    bool Json;
    char DecimalSeparator;
    Encoding OutputEncoding;
    ResultTarget& File;
};

} // namespace letterstat::cli
