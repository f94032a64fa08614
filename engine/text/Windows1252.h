#pragma once

#include <optional>

namespace letterstat {

// The Unicode character of a Windows-1252 byte; the five undefined bytes 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D map to the C1 controls of the same value, so every byte round-trips.
char32_t Cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode character, if it has one.
std::optional<unsigned char> UnicodeToCp1252(char32_t character);

} // namespace letterstat
