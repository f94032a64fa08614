#pragma once

#include <string>

namespace letterstat::cli {

// The short synopsis that follows a usage error.
std::string UsageText();

// The usage and what the commands, options and exit statuses mean.
std::string HelpText();

// "letterstat-cli" and the version of the project, then the level of the kernels in use, so that
// a report of a fault can say which ran.
std::string VersionText();

} // namespace letterstat::cli
