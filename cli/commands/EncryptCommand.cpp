#include "cli/cipher/BlockLines.h"
#include "cli/cipher/CipherResultJson.h"
#include "cli/cipher/DrawnSeed.h"
#include "cli/cipher/KeptSpacesLayout.h"
#include "cli/cipher/SpacedLetterFeed.h"
#include "cli/commands/Builtins.h"
#include "cli/encoding/Encoding.h"
#include "cli/input/CleanedLetterFeed.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultTarget.h"
#include "cli/output/StandardError.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace letterstat::cli {

namespace {

// The key of a run, and the seed it was drawn from where none was given.
struct RunKey {
    CipherKey Key;
    std::optional<std::uint64_t> Seed;
};

// The parser has read a given key, and refused decrypt without one where the cipher has keys.
RunKey KeyOfRun(const Options& options, const CipherSpec& cipher) {
    if (options.cipherKey) {
        return {*options.cipherKey, std::nullopt};
    }
    if (cipher.ReadKey == nullptr) {
        SplitMix64 unused(0);
        return {cipher.RandomKey(unused), std::nullopt};
    }
    const std::uint64_t seed = options.seedGiven ? options.seed : DrawnSeed();
    SplitMix64 random(seed);
    return {cipher.RandomKey(random), seed};
}

// Tells the user the drawn key and how to draw it again, on standard error without the
// program's name: it is a result, not a complaint.
void ShowDrawnKey(const CipherSpec& cipher, const RunKey& key) {
    const std::string seed = std::to_string(*key.Seed);
    const std::string notice = "Schlüssel: " + Cp1252ToUtf8(cipher.KeyText(key.Key)) +
                               "\nStartwert: " + seed + " (mit --seed " + seed +
                               " derselbe Schlüssel)\n";
    WriteStandardError(notice);
}

// Hands the input on, and starts the result before its first piece: an empty input, which is
// refused, writes nothing.
class FirstPieceStart final : public TextConsumer {
public:
    FirstPieceStart(TextConsumer& next, std::function<void()> start)
        : Next(next), Start(std::move(start)) {}

    void OnPiece(std::string_view piece) override {
        if (Start) {
            std::exchange(Start, nullptr)();
        }
        Next.OnPiece(piece);
    }
    void OnFileEnd(const std::string& file) override { Next.OnFileEnd(file); }
    bool WritesWhileReading() const override { return Next.WritesWhileReading(); }

private:
    TextConsumer& Next;
    std::function<void()> Start;
};

// Reads the input through the feed and returns how many characters it read.
template <class Feed>
Number ReadThrough(const CommandContext& context, Feed& feed, std::function<void()> start) {
    FirstPieceStart starting(feed, std::move(start));
    context.input.Read(starting);
    return feed.CharactersRead();
}

// Cleans the input as clean does, streams its letters through the cipher and lays the result
// out as the options ask, in text or in JSON.
void RunCipher(const CommandContext& context, CipherDirection direction) {
    const Options& options = context.options;
    const CipherSpec& cipher = *FindCipher(options.subcommand);
    const RunKey key = KeyOfRun(options, cipher);
    const std::unique_ptr<CipherStream> stream = cipher.Stream(key.Key, direction);

    ResultTarget target(context);
    std::optional<CipherResultJson> json;
    if (options.json) {
        json.emplace(target, cipher, key.Key, key.Seed);
    }
    const std::string lineBreak = options.json ? CipherResultJson::LineBreak : "\n";
    std::unique_ptr<LetterLayout> layout;
    KeptSpacesLayout* kept = nullptr; // the layout, where it keeps the input's words
    if (options.keepSpaces) {
        auto spaced = std::make_unique<KeptSpacesLayout>(target, lineBreak);
        kept = spaced.get();
        layout = std::move(spaced);
    } else {
        layout = std::make_unique<BlockLines>(target, lineBreak, !options.noBlocks);
    }

    Text out;
    const auto transform = [&](std::string_view letters) {
        out.clear();
        stream->Add(letters, out);
        layout->Add(out);
    };
    const auto start = [&] {
        if (key.Seed && !json) {
            ShowDrawnKey(cipher, key);
        }
        if (json) {
            json->Begin();
        }
    };
    try {
        Number characters = 0;
        if (kept != nullptr) {
            SpacedLetterFeed feed(*kept, transform);
            characters = ReadThrough(context, feed, start);
        } else {
            CleanedLetterFeed feed({LetterSink{transform, [] {}, true}});
            characters = ReadThrough(context, feed, start);
        }
        if (characters == 0) {
            throw CliFailure(EmptyInputMessage);
        }
        out.clear();
        stream->Finish(out);
    } catch (const CipherTextError& error) {
        throw CliFailure(error.what());
    }
    layout->Add(out);
    layout->Finish();
    if (json) {
        json->End(layout->Letters());
    } else {
        target.Write("\n");
    }
    target.Finish();
}

} // namespace

void RunEncrypt(const CommandContext& context) {
    RunCipher(context, CipherDirection::Encipher);
}

void RunDecrypt(const CommandContext& context) {
    RunCipher(context, CipherDirection::Decipher);
}

} // namespace letterstat::cli
