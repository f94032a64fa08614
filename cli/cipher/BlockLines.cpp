#include "cli/cipher/BlockLines.h"

#include "cli/output/ResultTarget.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace letterstat::cli {

namespace {

constexpr std::size_t LineLetters = BlockLines::BlockLetters * BlockLines::LineBlocks;

// Letters laid out into one reservation of the target.
constexpr std::size_t ChunkLetters = 4096;

} // namespace

BlockLines::BlockLines(ResultTarget& target, std::string lineBreak, bool blocks)
    : Target(target), LineBreak(std::move(lineBreak)), Blocks(blocks) {}

// A blank or a line break goes before the first letter of every block but the first; the
// current line's count alone says which.
void BlockLines::Add(std::string_view letters) {
    if (!Blocks) {
        Target.Write(letters);
        Written += letters.size();
        return;
    }
    while (!letters.empty()) {
        const std::string_view chunk = letters.substr(0, ChunkLetters);
        letters.remove_prefix(chunk.size());
        const std::size_t room = chunk.size() + (chunk.size() / BlockLetters + 1) *
                                                    std::max<std::size_t>(1, LineBreak.size());
        char* const start = Target.Reserve(room);
        char* at = start;
        std::size_t done = 0;
        while (done < chunk.size()) {
            if (Column != 0 && Column % BlockLetters == 0) {
                if (Column == LineLetters) {
                    std::memcpy(at, LineBreak.data(), LineBreak.size());
                    at += LineBreak.size();
                    Column = 0;
                } else {
                    *at++ = ' ';
                }
            }
            const std::size_t run =
                std::min(BlockLetters - Column % BlockLetters, chunk.size() - done);
            std::memcpy(at, chunk.data() + done, run);
            at += run;
            done += run;
            Column += run;
        }
        Written += chunk.size();
        Target.Commit(static_cast<std::size_t>(at - start));
    }
}

} // namespace letterstat::cli
