#pragma once

#include <string_view>

namespace letterstat {

class QuadgramTable;

// The quadgram score of texts that arrive in pieces: the sum over each text's overlapping
// quadgrams of its letters A to Z, the same as the table's Score of each whole text.
class QuadgramScore {
public:
    explicit QuadgramScore(const QuadgramTable& table);

    // Takes the next piece of the current text; bytes other than capitals are skipped.
    void Add(std::string_view piece);

    // The same for a piece of capitals only.
    void AddCapitals(std::string_view capitals) {
        AddCapitals(reinterpret_cast<const unsigned char*>(capitals.data()), capitals.size());
    }

    // Ends the current text: no quadgram spans it and the next.
    void EndText() { Held = 0; }

    double Total() const { return Sum; }

private:
    void AddCapitals(const unsigned char* letters, std::size_t n);

    const QuadgramTable& Table;
    double Sum = 0;
    unsigned char Last[3] = {}; // the last letters of the current text, up to three
    std::size_t Held = 0;
};

} // namespace letterstat
