#pragma once

#include <string>

namespace letterstat::cli {

// The short synopsis that follows a usage error.
std::string UsageText();

// The usage and what the commands, options and exit statuses mean.
std::string HelpText();

// "letterstat-cli" and the version of the project.
std::string VersionText();

} // namespace letterstat::cli
