#pragma once
// SHA-256 checksums of inputs and outputs (--checksums), by Nettle, the
// distribution's small cryptographic library: its digest is checked against
// the standard's vectors upstream and uses the processor's SHA instructions
// where there are some, which a copy of our own would have to earn.

#include <optional>
#include <string>
#include <string_view>

namespace qzconv {

// The SHA-256 of bytes, in lower-case hex.
std::string sha256Hex(std::string_view bytes);

// The SHA-256 of the file `name` in the folder open as `folder` (AT_FDCWD
// for a path), read through; none when it cannot be read.
std::optional<std::string> sha256OfFile(int folder, const std::string& name);

}  // namespace qzconv
