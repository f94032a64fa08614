#pragma once

#include <string>

namespace letterstat::cli {

// The ciphers of the cipher table with what a front end needs to offer them, as one JSON
// document (UTF-8), for the page: [{"name":…,"germanName":…,"description":…,"keyForms":…,
// "key":bool,"keyword":bool,"solve":null|{"options":["--period",…],"seconds":x|null}}, …].
std::string CipherTableJson();

} // namespace letterstat::cli
