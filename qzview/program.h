#pragma once
// The qzview program: `qzview [--html|--text] [-o FILE] DOC`.

#include <ostream>
#include <string>
#include <vector>

namespace qzview {

// Runs the program on its arguments (the program name left out); the
// rendering goes to `out` unless -o names a file. Returns the exit status:
// 0 rendered, 1 a usage error, 2 a document or file that could not be read
// or written.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qzview
