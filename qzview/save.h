#pragma once
// qzview's -o: the rendering written the way qzconv writes its outputs,
// whole or not at all (a temporary file in the output's folder given its
// name when complete), never through a link in its place, and never over
// the document it was made from.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

namespace qzview {

// Writes bytes, the rendering of the document of status `document` (none
// for one that is no file, as a pipe), as outPath; an existing file there
// is replaced, a link there is replaced itself. The file gets the
// document's read and write bits, less the umask. None when written, else
// why not.
std::optional<std::string> saveOutput(const std::string& outPath, std::string_view bytes,
                                      const std::optional<struct stat>& document);

}  // namespace qzview
