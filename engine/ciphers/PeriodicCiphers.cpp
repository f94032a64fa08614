#include "engine/ciphers/PeriodicCiphers.h"

#include "engine/ciphers/LetterCiphers.h"
#include "engine/ciphers/VigenereDecryptor.h"

#include <algorithm>

namespace letterstat {

namespace {

// The key letter that moves back by as much as the given one moves on.
char Negated(char letter) {
    return static_cast<char>('A' + (LetterCount - (letter - 'A')) % LetterCount);
}

// The table of x -> -x mod 26 on the capitals.
ByteTable NegationTable() {
    std::array<char, LetterCount> letters{};
    for (int x = 0; x < LetterCount; ++x) {
        letters[static_cast<std::size_t>(x)] = Negated(static_cast<char>('A' + x));
    }
    return LetterTable(letters);
}

// Enciphering moves on by k, which is moving back by -k: both run on the decryptor's kernels.
class VigenereShiftStream : public CipherStream {
public:
    VigenereShiftStream(std::string_view key, CipherDirection direction)
        : Decryptor(DecryptorKey(key, direction)), Keyless(key.empty()) {}

    void Add(std::string_view capitals, Text& out) override {
        const std::size_t start = out.size();
        out.append(capitals);
        if (!Keyless) {
            Decryptor.DecryptCapitals(out.data() + start, capitals.size());
        }
    }
    void Finish(Text&) override {}

private:
    static Text DecryptorKey(std::string_view key, CipherDirection direction) {
        Text letters(key);
        if (direction == CipherDirection::Encipher) {
            std::transform(letters.begin(), letters.end(), letters.begin(), Negated);
        }
        return letters;
    }

    VigenereDecryptor Decryptor;
    bool Keyless; // an empty key, which the decryptor's blocks cannot step through
};

// c = k - p is -(p - k): a Vigenère deciphering, then each letter negated. The same both ways.
class BeaufortShiftStream : public CipherStream {
public:
    explicit BeaufortShiftStream(std::string_view key)
        : Decryptor(key), Keyless(key.empty()), Negation(NegationTable()) {}

    void Add(std::string_view capitals, Text& out) override {
        const std::size_t start = out.size();
        out.append(capitals);
        if (!Keyless) {
            Decryptor.DecryptCapitals(out.data() + start, capitals.size());
        }
        MapInPlace(Negation, out.data() + start, capitals.size());
    }
    void Finish(Text&) override {}

private:
    VigenereDecryptor Decryptor;
    bool Keyless;
    ByteTable Negation;
};

unsigned char AddLetters(unsigned char p, unsigned char s) {
    const auto sum = static_cast<unsigned char>(p + (s - 'A'));
    return static_cast<unsigned char>(sum > 'Z' ? sum - LetterCount : sum);
}

unsigned char SubtractLetters(unsigned char c, unsigned char s) {
    const auto difference = static_cast<unsigned char>(c - (s - 'A'));
    return static_cast<unsigned char>(difference < 'A' ? difference + LetterCount : difference);
}

// The key stream is the primer, then the plaintext: the key letter of a plain letter is the one
// that stands as many places before it in primer + plaintext as the primer is long. Only the last
// primer-length letters are kept, oldest at Oldest.
class AutokeyShiftStream : public CipherStream {
public:
    AutokeyShiftStream(std::string_view primer, CipherDirection direction)
        : Recent(primer), Direction(direction) {}

    void Add(std::string_view capitals, Text& out) override {
        const std::size_t n = capitals.size();
        const std::size_t m = Recent.size();
        if (m == 0) {
            out.append(capitals);
            return;
        }
        const std::size_t start = out.size();
        out.resize(start + n);
        auto* const result = reinterpret_cast<unsigned char*>(out.data() + start);
        const auto* const input = reinterpret_cast<const unsigned char*>(capitals.data());
        const bool enciphering = Direction == CipherDirection::Encipher;
        const unsigned char* const plain = enciphering ? input : result;
        const std::size_t head = std::min(n, m);
        for (std::size_t i = 0; i < head; ++i) {
            const auto s = static_cast<unsigned char>(Recent[(Oldest + i) % m]);
            result[i] = enciphering ? AddLetters(input[i], s) : SubtractLetters(input[i], s);
        }
        if (enciphering) {
            for (std::size_t i = m; i < n; ++i) {
                result[i] = AddLetters(input[i], input[i - m]);
            }
        } else {
            for (std::size_t i = m; i < n; ++i) {
                result[i] = SubtractLetters(input[i], result[i - m]);
            }
        }
        Remember(plain, n);
    }
    void Finish(Text&) override {}

private:
    // Keeps the last m letters of what was kept and the n new plain letters.
    void Remember(const unsigned char* plain, std::size_t n) {
        const std::size_t m = Recent.size();
        if (n >= m) {
            Recent.assign(reinterpret_cast<const char*>(plain) + (n - m), m);
            Oldest = 0;
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            Recent[Oldest] = static_cast<char>(plain[i]);
            Oldest = Oldest + 1 == m ? 0 : Oldest + 1;
        }
    }

    Text Recent;
    std::size_t Oldest = 0;
    CipherDirection Direction;
};

} // namespace

std::unique_ptr<CipherStream> ShiftStream(std::string_view key, CipherDirection direction) {
    return std::make_unique<VigenereShiftStream>(key, direction);
}

std::unique_ptr<CipherStream> VigenereStream(const CipherKey& key, CipherDirection direction) {
    return ShiftStream(std::get<VigenereKey>(key).Word, direction);
}

std::unique_ptr<CipherStream> BeaufortStream(const CipherKey& key, CipherDirection) {
    return std::make_unique<BeaufortShiftStream>(std::get<BeaufortKey>(key).Word);
}

std::unique_ptr<CipherStream> AutokeyStream(const CipherKey& key, CipherDirection direction) {
    return std::make_unique<AutokeyShiftStream>(std::get<AutokeyKey>(key).Word, direction);
}

} // namespace letterstat
