#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"

#include <cstdint>
#include <optional>
#include <string>

namespace letterstat {
struct CipherSpec;
}

namespace letterstat::cli {

class ResultTarget;

// The JSON document of encrypt and decrypt, {"cipher", "key", "keyText", "seed" where the key was
// drawn, "text", "letters"}, in the layout of a two-space indented dump. The text is streamed
// between Begin and End; inside the string a line break is written as "\\n".
class CipherResultJson {
public:
    CipherResultJson(ResultTarget& target, const CipherSpec& cipher, const CipherKey& key,
                     std::optional<std::uint64_t> seed);

    // Writes everything before the text's first letter.
    void Begin();

    // Writes the end of the text, the count of its letters and the end of the document.
    void End(Number letters);

    // What a line break is inside the text's string.
    static constexpr const char* LineBreak = "\\n";

private:
    ResultTarget& Target;
    const CipherSpec& Cipher;
    const CipherKey& Key;
    std::optional<std::uint64_t> Seed;
};

} // namespace letterstat::cli
