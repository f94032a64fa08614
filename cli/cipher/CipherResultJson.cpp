/*
 * Writes the JSON around a text that others stream to the same target: Begin stops inside an open
 * string and End closes it, so the two must enclose the text in that order.
 */
#include "cli/cipher/CipherResultJson.h"

#include "cli/encoding/Encoding.h"
#include "cli/output/ResultTarget.h"
#include "engine/ciphers/CipherTable.h"

#include <nlohmann/json.hpp>

namespace letterstat::cli {

// Target, cipher and key are held by reference and must outlive this object.
CipherResultJson::CipherResultJson(ResultTarget& target, const CipherSpec& cipher,
                                   const CipherKey& key, std::optional<std::uint64_t> seed)
    : Target(target), Cipher(cipher), Key(key), Seed(seed) {}

void CipherResultJson::Begin() {
    const nlohmann::json name = std::string(Cipher.Name);
    // Converted first because dump throws on invalid UTF-8; dump then adds the quotes and escapes.
    const nlohmann::json keyText = Cp1252ToUtf8(Cipher.KeyText(Key));
    // KeyJson goes in unquoted, so it has to be valid JSON itself.
    std::string head = "{\n  \"cipher\": " + name.dump() + ",\n  \"key\": " + Cipher.KeyJson(Key) +
                       ",\n  \"keyText\": " + keyText.dump() + ",\n";
    if (Seed) {
        head += "  \"seed\": " + std::to_string(*Seed) + ",\n";
    }
    Target.Write(head + "  \"text\": \"");
}

void CipherResultJson::End(Number letters) {
    Target.Write("\",\n  \"letters\": " + std::to_string(letters) + "\n}\n");
}

} // namespace letterstat::cli
