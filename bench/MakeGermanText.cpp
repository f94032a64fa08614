// Writes a German-like Windows-1252 text of the given number of bytes to standard output.
#include "GermanLikeText.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: letterstat-german-text BYTES\n");
        return 2;
    }
    const letterstat::Text text =
        letterstat::bench::GermanLikeText(std::strtoull(argv[1], nullptr, 10));
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
