#pragma once
// Whether two file names denote one file: the guard that keeps a converter
// from creating or emptying a file it still has to read.

#include <string>

namespace qz {

// True when a and b name the same file: compared as files when both exist
// (other paths and hard links included), as normalised paths otherwise.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace qz
