#include "cli/commands/Builtins.h"
#include "cli/formats/TextJsonWriter.h"
#include "cli/input/InputReader.h"
#include "cli/input/TextConsumer.h"
#include "cli/output/CliFailure.h"
#include "cli/output/StdoutWriter.h"
#include "engine/text/TextCleaning.h"

#include <array>

namespace letterstat::cli {

namespace {

constexpr std::size_t ChunkBytes = 4096;

// Writes the cleaned text as the pieces come: it holds capitals only, the same in both encodings.
class CleanedOutput final : public TextConsumer {
public:
    CleanedOutput(const Options& options, StdoutWriter& output)
        : Json(options.json), Output(output), JsonText(output) {}

    void OnPiece(std::string_view piece) override {
        if (InputBytes == 0 && Json) {
            JsonText.Begin();
        }
        InputBytes += piece.size();
        for (std::size_t done = 0; done < piece.size(); done += ChunkBytes) {
            const std::string_view chunk = piece.substr(done, ChunkBytes);
            if (Json) {
                const std::size_t n = CleanPiece(chunk, Scratch.data());
                JsonText.Add(std::string_view(Scratch.data(), n));
                CleanedBytes += n;
            } else {
                const std::size_t n =
                    CleanPiece(chunk, Output.Reserve(CleanedCapacity(chunk.size())));
                Output.Commit(n);
                CleanedBytes += n;
            }
        }
    }

    void OnFileEnd(const std::string&) override {}

    void Finish() {
        if (InputBytes == 0) {
            throw CliFailure(EmptyInputMessage);
        }
        if (Json) {
            JsonText.End(CleanedBytes);
        } else {
            Output.Write("\n");
        }
    }

private:
    bool Json;
    StdoutWriter& Output;
    TextJsonWriter JsonText;
    Number InputBytes = 0;
    Number CleanedBytes = 0;
    std::array<char, CleanedCapacity(ChunkBytes)> Scratch;
};

} // namespace

void RunClean(const CommandContext& context) {
    CleanedOutput cleaned(context.options, context.output);
    context.input.Read(cleaned);
    cleaned.Finish();
}

} // namespace letterstat::cli
