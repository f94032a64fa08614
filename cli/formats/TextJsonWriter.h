#pragma once

#include "cli/encoding/Utf8Decoder.h"
#include "engine/analysis/AnalysisState.h"

#include <string_view>

namespace letterstat::cli {

class StdoutWriter;

// Streams the JSON document {"text": ..., "length": ...} of clean and blocks: the text arrives in
// Windows-1252 pieces and is written as a UTF-8 JSON string as it comes, in the layout of a
// two-space indented dump.
class TextJsonWriter {
public:
    explicit TextJsonWriter(StdoutWriter& output, Kernel kernel = Kernel::Fastest);

    // Writes the start of the document; called once, before the first piece.
    void Begin();

    // Writes the next piece of the text, escaped.
    void Add(std::string_view piece);

    // Writes the end of the string, the length and the end of the document.
    void End(Number length);

private:
    StdoutWriter& Output;
    Kernel Way;
};

} // namespace letterstat::cli
