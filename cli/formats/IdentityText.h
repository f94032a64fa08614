#pragma once

#include "engine/statistics/CipherIdentification.h"

#include <string>

namespace letterstat::cli {

// The readable judgement of identify, in UTF-8, German: the kind with its reason, then each
// figure with its threshold and what it says.
std::string RenderIdentity(const CipherIdentity& identity, char decimalSeparator);

} // namespace letterstat::cli
