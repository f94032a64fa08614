#pragma once

namespace letterstat::cli {

// Waits until a non-blocking descriptor can be read (or written); returns 0 or the error number
// of the wait.
int WaitForDescriptor(int descriptor, bool forWriting);

} // namespace letterstat::cli
