#pragma once

#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/CipherStream.h"

#include <memory>

namespace letterstat {

// The stream of the columnar transposition: it holds the whole text and gives it out at the end.
std::unique_ptr<CipherStream> TranspositionStream(const CipherKey& key, CipherDirection direction);

} // namespace letterstat
