#pragma once
// --base DIR: each input's output goes to the same path below the -o folder
// as the input has below DIR, so that hosts given different parts of one
// archive write one mirrored tree. Paths are compared as written, made
// absolute against the working folder, "." and ".." taken away by their
// names (links are not resolved, so a path means what it says).

#include <optional>
#include <string>
#include <string_view>

namespace qzconv {

// path made absolute against cwd, with empty and "." names dropped and each
// ".." taking away the name before it.
std::string absolutePath(std::string_view path, std::string_view cwd);

// Where path lies below base (both absolute, as absolutePath gives them):
// "" for base itself, "a/b" for base/a/b; none when it lies elsewhere.
std::optional<std::string> pathBelow(std::string_view base, std::string_view path);

// The working folder; "/" when it cannot be told.
std::string workingFolder();

}  // namespace qzconv
