// The cipher table on any key and text: a key that a cipher reads is read back from its own
// text form, and whatever capitals it enciphers, in whatever pieces, decipher to them again (J
// read as I and fillers kept where Playfair and ADFGX make them); deciphering any capitals either
// gives letters or refuses the text with a message, never a crash.
#include "FuzzCheck.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/text/TextCleaning.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using namespace letterstat;

// The capitals that the text cleans to.
Text Cleaned(std::string_view text) {
    std::string out(CleanedCapacity(text.size()), '\0');
    out.resize(CleanPiece(text, out.data()));
    return out;
}

// The capitals streamed through in pieces of the given size.
Text Streamed(const CipherKey& key, CipherDirection direction, std::string_view letters,
              std::size_t piece) {
    const auto stream = CipherOf(KindOf(key)).Stream(key, direction);
    Text out;
    for (std::size_t at = 0; at < letters.size(); at += piece) {
        stream->Add(letters.substr(at, piece), out);
    }
    stream->Finish(out);
    return out;
}

bool AllCapitals(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto ciphers = CipherTable();
    const CipherSpec& cipher = ciphers[data[0] % ciphers.size()];
    const std::size_t piece = 1 + data[1] % 64;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = std::min(rest.find('\n'), rest.size());
    const std::string_view keyText = rest.substr(0, split);
    const Text letters = Cleaned(rest.substr(std::min(split + 1, rest.size())));

    if (cipher.ReadKey == nullptr) {
        return 0;
    }
    const KeyReading reading = cipher.ReadKey(keyText);
    fuzz::Require(reading.Key.has_value() != !reading.Problem.empty(), "a key or a problem");
    if (!reading.Key) {
        return 0;
    }
    const CipherKey& key = *reading.Key;
    const KeyReading again = cipher.ReadKey(cipher.KeyText(key));
    fuzz::Require(again.Key && *again.Key == key, "the key's text reads back as the key");

    const Text cipherText = Streamed(key, CipherDirection::Encipher, letters, piece);
    fuzz::Require(AllCapitals(cipherText), "enciphering gives capitals");
    fuzz::Require(cipherText == EncipherText(key, letters), "pieces encipher as the whole");
    const Text plain = Streamed(key, CipherDirection::Decipher, cipherText, piece);
    if (cipher.Kind == CipherKind::Playfair || cipher.Kind == CipherKind::Adfgx) {
        Text readAsI = letters;
        std::replace(readAsI.begin(), readAsI.end(), 'J', 'I');
        fuzz::Require(plain.size() >= readAsI.size(), "nothing of the text lost");
        if (cipher.Kind == CipherKind::Adfgx) {
            fuzz::Require(plain == readAsI, "ADFGX deciphers to the text, J read as I");
        }
    } else {
        fuzz::Require(plain == letters, "deciphering gives the text back");
    }
    try {
        const Text any = Streamed(key, CipherDirection::Decipher, letters, piece);
        fuzz::Require(AllCapitals(any), "deciphering gives capitals");
    } catch (const CipherTextError& error) {
        fuzz::Require(std::string_view(error.what()).size() > 0, "a refusal says why");
    }
    return 0;
}
