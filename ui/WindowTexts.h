#pragma once

#include <string>
#include <string_view>

// The window's texts that the command handlers set or compare, as Windows-1252 bytes.
namespace WindowTexts {

// Caption of Button3 while its next click makes the blocks.
const std::string& MakeBlocks();
// Caption of Button3 while its next click puts the cleaned text back.
const std::string& RestoreBlocks();
// The refusal of an empty input area.
const std::string& EmptyInput();
// Title of the refusal's message box.
inline constexpr std::string_view Attention = "Achtung";

} // namespace WindowTexts
