/*
 * Builds the lookup from letter to place once, so that finding a letter needs no search of the
 * square.
 */
#include "engine/ciphers/PolybiusSquare.h"

namespace letterstat {

PolybiusSquare::PolybiusSquare(const PlayfairKey& key) : Key(key) {
    Places.fill(-1);
    for (std::size_t place = 0; place < SquareLetters; ++place) {
        Places[static_cast<unsigned char>(key.Square[place])] = static_cast<signed char>(place);
    }
    // A square with a J of its own keeps it.
    if (Places['J'] < 0) {
        Places['J'] = Places['I'];
    }
}

} // namespace letterstat
