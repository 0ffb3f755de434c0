#include "qzconv/naming.h"

#include <map>

namespace qzconv {

std::string outputName(std::string_view inputName)
{
    size_t dot = inputName.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::string(inputName) + std::string(outputSuffix);
    return std::string(inputName.substr(0, dot)) + std::string(outputSuffix);
}

namespace {

// How many of the names are each name.
std::map<std::string, size_t> countNames(const std::vector<std::string>& names)
{
    std::map<std::string, size_t> counts;
    for (const std::string& n : names)
        ++counts[n];
    return counts;
}

}  // namespace

std::vector<std::string> outputNames(const std::vector<std::string>& inputNames)
{
    std::vector<std::string> names;
    names.reserve(inputNames.size());
    for (const std::string& in : inputNames)
        names.push_back(outputName(in));
    // A whole name with .QZD can meet another input's short name
    // (x.dec -> x.dec.QZD, x.dec.ws -> x.dec.QZD): each round gives the
    // inputs of a shared name their whole names, until none is shared. An
    // input's whole name is the longest it can get, so this ends.
    for (;;) {
        std::map<std::string, size_t> counts = countNames(names);
        bool changed = false;
        for (size_t i = 0; i < names.size(); ++i) {
            std::string whole = inputNames[i] + std::string(outputSuffix);
            if (counts[names[i]] > 1 && names[i] != whole) {
                names[i] = whole;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    std::map<std::string, size_t> counts = countNames(names);
    for (std::string& n : names)
        if (counts[n] > 1)
            n.clear();
    return names;
}

std::optional<std::string> mirrorName(std::string_view folderArgument)
{
    std::string_view p = folderArgument;
    while (p.size() > 1 && p.back() == '/')
        p.remove_suffix(1);
    size_t slash = p.rfind('/');
    std::string_view last = slash == std::string_view::npos ? p : p.substr(slash + 1);
    if (last.empty() || last == "." || last == "..")
        return std::nullopt;
    return std::string(last);
}

}  // namespace qzconv
