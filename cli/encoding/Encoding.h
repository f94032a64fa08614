#pragma once

#include "cli/encoding/Utf8Decoder.h"
#include "cli/options/Options.h"
#include "engine/analysis/AnalysisState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace letterstat::cli {

// An input turned into Windows-1252, or the place where it stopped being valid.
struct DecodedText {
    Text text;
    std::optional<std::size_t> invalidOffset; // 0-based offset of the first invalid UTF-8 sequence
    std::size_t replaced = 0;                 // characters outside Windows-1252, each read as "?"
};

// Decodes a whole UTF-8 text into Windows-1252; a character that Windows-1252 lacks becomes one
// "?".
DecodedText DecodeUtf8(std::string_view bytes);

// Room that EncodeUtf8Piece needs for n bytes: three per byte for the longest form, and slack for
// whole 64-byte stores.
constexpr std::size_t Utf8Capacity(std::size_t n) {
    return n * 3 + 64;
}

// Writes the UTF-8 form of a Windows-1252 piece at dest (room for Utf8Capacity(piece.size()))
// and returns how many bytes it wrote.
std::size_t EncodeUtf8Piece(std::string_view piece, char* dest, Kernel kernel = Kernel::Fastest);

// The UTF-8 form of a Windows-1252 text, byte by byte.
std::string Cp1252ToUtf8(std::string_view text);

// A Windows-1252 text in the given output encoding.
std::string EncodeOutput(std::string_view text, Encoding encoding);

// Appends the UTF-8 form of one Unicode character.
void AppendUtf8(std::string& out, char32_t character);

} // namespace letterstat::cli
