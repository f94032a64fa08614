#include "cli/commands/Builtins.h"
#include "cli/encoding/Encoding.h"
#include "cli/formats/TextJsonWriter.h"
#include "cli/input/InputReader.h"
#include "cli/input/TextConsumer.h"
#include "cli/output/StdoutWriter.h"
#include "engine/text/FiveBlockStream.h"

#include <array>

namespace letterstat::cli {

namespace {

// Input bytes blocked at a time, so that the room for their blocks is small beside the output
// buffer and the scratch for UTF-8 and JSON stays in the first-level cache.
constexpr std::size_t BlockChunkBytes = 4096;

// Writes the blocks as the pieces come, in the output encoding or as a JSON string.
class BlockedOutput final : public TextConsumer {
public:
    BlockedOutput(const Options& options, StdoutWriter& output)
        : Json(options.json), OutputEncoding(options.encoding), Output(output), JsonText(output) {
        if (Json) {
            JsonText.Begin();
        }
    }

    void OnPiece(std::string_view piece) override {
        for (std::size_t done = 0; done < piece.size(); done += BlockChunkBytes) {
            const std::string_view chunk = piece.substr(done, BlockChunkBytes);
            if (!Json && OutputEncoding == Encoding::Cp1252) {
                const std::size_t capacity = FiveBlockStream::Capacity(chunk.size());
                Output.Commit(Blocks.Add(chunk, Output.Reserve(capacity)));
                continue;
            }
            const std::string_view blocked(Scratch.data(), Blocks.Add(chunk, Scratch.data()));
            if (Json) {
                JsonText.Add(blocked);
            } else {
                const std::size_t capacity = Utf8Capacity(blocked.size());
                Output.Commit(EncodeUtf8Piece(blocked, Output.Reserve(capacity)));
            }
        }
    }

    void OnFileEnd(const std::string&) override {}

    void Finish() {
        if (Json) {
            JsonText.End(Blocks.Length());
        } else {
            Output.Write("\n");
        }
    }

private:
    bool Json;
    Encoding OutputEncoding;
    StdoutWriter& Output;
    TextJsonWriter JsonText;
    FiveBlockStream Blocks;
    std::array<char, FiveBlockStream::Capacity(BlockChunkBytes)> Scratch;
};

} // namespace

void RunBlocks(const CommandContext& context) {
    BlockedOutput blocks(context.options, context.output);
    context.input.Read(blocks);
    blocks.Finish();
}

} // namespace letterstat::cli
