#include "engine/ciphers/PlayfairCipher.h"

#include "engine/ciphers/PolybiusSquare.h"

#include <array>

namespace letterstat {

namespace {

constexpr int Side = PolybiusSquare::Side;
constexpr int Places = Side * Side;

// What each pair of places turns into, in the letters of the square: the rows' and columns'
// rules worked out once for all 625 pairs.
using PairTable = std::array<std::array<char, 2>, Places * Places>;

PairTable MakePairTable(const PolybiusSquare& square, CipherDirection direction) {
    PairTable table{};
    for (int a = 0; a < Places; ++a) {
        for (int b = 0; b < Places; ++b) {
            const SquarePlaces places = PlayfairPlaces(a, b, direction);
            table[static_cast<std::size_t>(a * Places + b)] = {square.LetterAt(places.First),
                                                               square.LetterAt(places.Second)};
        }
    }
    return table;
}

class PairStream : public CipherStream {
public:
    PairStream(const PlayfairKey& key, CipherDirection direction)
        : Square(key), Pairs(MakePairTable(Square, direction)),
          Enciphering(direction == CipherDirection::Encipher), FillerX(Square.PlaceOf('X')),
          FillerQ(Square.PlaceOf('Q')) {}

    void Add(std::string_view capitals, Text& out) override {
        const std::size_t start = out.size();
        // At most one pair for every letter and one for the letter held back.
        out.resize(start + 2 * capitals.size() + 2);
        char* next = out.data() + start;
        for (const char c : capitals) {
            const int place = Square.PlaceOf(c);
            if (place < 0) {
                continue;
            }
            if (Pending < 0) {
                Pending = place;
            } else if (Enciphering && place == Pending) {
                next = Put(Pending, Filler(Pending), next);
                Pending = place;
            } else {
                next = Put(Pending, place, next);
                Pending = -1;
            }
        }
        out.resize(static_cast<std::size_t>(next - out.data()));
    }

    void Finish(Text& out) override {
        if (Pending < 0) {
            return;
        }
        if (!Enciphering) {
            Pending = -1;
            throw CipherTextError("Ein Playfair-Geheimtext muss eine gerade Zahl von Buchstaben "
                                  "haben, denn Playfair verschlüsselt immer Buchstabenpaare.");
        }
        const std::size_t start = out.size();
        out.resize(start + 2);
        Put(Pending, Filler(Pending), out.data() + start);
        Pending = -1;
    }

private:
    char* Put(int a, int b, char* next) const {
        const std::array<char, 2>& pair = Pairs[static_cast<std::size_t>(a * Places + b)];
        next[0] = pair[0];
        next[1] = pair[1];
        return next + 2;
    }

    // Never -1 for a square that lacks X or Q, so that no pair leaves the table.
    int Filler(int place) const {
        const int filler = place == FillerX ? FillerQ : FillerX;
        return filler < 0 ? 0 : filler;
    }

    PolybiusSquare Square;
    PairTable Pairs;
    bool Enciphering;
    int FillerX;
    int FillerQ;
    int Pending = -1; // the place of the first letter of an unfinished pair
};

} // namespace

std::unique_ptr<CipherStream> PlayfairStream(const CipherKey& key, CipherDirection direction) {
    return std::make_unique<PairStream>(std::get<PlayfairKey>(key), direction);
}

} // namespace letterstat
