#pragma once

#include <string_view>

namespace letterstat {

// The decimal separator of a POSIX locale name such as "de_DE.UTF-8": a comma for the languages
// that write one (German among them), a full stop for C, POSIX, an empty name and all others.
// Works from the name alone, whether or not that locale is generated on the machine.
char DecimalSeparatorForLocale(std::string_view localeName);

// The decimal separator of the user's regional settings: the locale of LC_ALL, else LC_NUMERIC,
// else LANG (the first of them that is set and not empty).
char DecimalSeparatorFromEnvironment();

} // namespace letterstat
