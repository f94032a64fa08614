#pragma once

#include "Options.h"
#include "SolveResult.h"

namespace letterstat::cli {

class ResultFile;

// The result of solve around its plaintext, which goes out between the two parts as it is
// decrypted: capitals only, the same bytes in both encodings and in JSON. With --json
// {"cipher": ..., "key": ..., "plaintext": ..., "score": x, ...} with the kind's own figures;
// else the key and its figures, the plaintext and then its score, German, in the output encoding.
class SolveOutput {
public:
    SolveOutput(const Options& options, ResultFile& file);

    // Everything before the plaintext: what the key is.
    void WriteHead(const SolveResult& result);

    // Everything after it: the score and the rest of the figures.
    void WriteTail(const SolveResult& result);

private:
    bool Json;
    char DecimalSeparator;
    Encoding OutputEncoding;
    ResultFile& File;
};

} // namespace letterstat::cli
