#pragma once

#include <string>

// The German prose the input area starts with: Windows-1252 bytes, lines ended by CR LF.
std::string SampleText();
