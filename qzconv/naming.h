#pragma once
// The names of the outputs: the input's name with its last suffix replaced
// by .QZD, and where two inputs of one output folder would share a name,
// each of them keeps its whole name with .QZD after it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qzconv {

inline constexpr std::string_view outputSuffix = ".QZD";

// letter.ws -> letter.QZD, letter -> letter.QZD, a.b.c -> a.b.QZD,
// .profile -> .profile.QZD (a leading dot starts no suffix).
std::string outputName(std::string_view inputName);

// The output names of the inputs of one output folder, in their order. An
// entry is empty where even the whole name is shared (the same name from
// two source folders), so that input gets no output.
std::vector<std::string> outputNames(const std::vector<std::string>& inputNames);

// The folder under the -o folder that mirrors a folder named on the command
// line: its last name (samples/ -> samples, /a/b -> b); none for a path
// whose last name is . or .. or that is the root, whose documents go to the
// -o folder itself.
std::optional<std::string> mirrorName(std::string_view folderArgument);

}  // namespace qzconv
