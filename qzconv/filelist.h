#pragma once
// --files-from: a list of inputs, one a line, or with -0 each ended by a NUL
// byte (as `find -print0` writes them), so that any name, one with a line
// end in it too, goes through. Empty entries are passed over.

#include <string>
#include <vector>

namespace qzconv {

// Appends the entries of the list at `from` ("-": standard input) to
// inputs; false, with the reason in error, when it cannot be read.
bool readFileList(const std::string& from, bool nullSeparated, std::vector<std::string>& inputs,
                  std::string& error);

// Appends the entries of a list's text to inputs.
void splitFileList(const std::string& text, char separator, std::vector<std::string>& inputs);

}  // namespace qzconv
