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
// current line's count alone says which. Whole lines, the most of a long text, are copied block by
// block without a test per letter.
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
        const char* from = chunk.data();
        const char* const end = from + chunk.size();
        while (from != end) {
            if (Column == LineLetters) {
                std::memcpy(at, LineBreak.data(), LineBreak.size());
                at += LineBreak.size();
                Column = 0;
            }
            if (Column == 0 && static_cast<std::size_t>(end - from) >= LineLetters) {
                for (std::size_t block = 0; block < LineBlocks; ++block) {
                    std::memcpy(at, from, BlockLetters);
                    at[BlockLetters] = ' ';
                    at += BlockLetters + 1;
                    from += BlockLetters;
                }
                --at; // no blank after the line's last block
                Column = LineLetters;
                continue;
            }
            if (Column % BlockLetters == 0 && Column != 0) {
                *at++ = ' ';
            }
            const std::size_t run = std::min(BlockLetters - Column % BlockLetters,
                                             static_cast<std::size_t>(end - from));
            std::memcpy(at, from, run);
            at += run;
            from += run;
            Column += run;
        }
        Written += chunk.size();
        Target.Commit(static_cast<std::size_t>(at - start));
    }
}

} // namespace letterstat::cli
