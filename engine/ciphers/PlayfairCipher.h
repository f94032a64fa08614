#pragma once

#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <memory>

namespace letterstat {

// The stream of Playfair: letters in pairs through the square, an X between two equal letters of
// a pair and after an odd last letter (a Q where that letter is an X). It holds back the first
// letter of an unfinished pair.
std::unique_ptr<CipherStream> PlayfairStream(const CipherKey& key, CipherDirection direction);

} // namespace letterstat
