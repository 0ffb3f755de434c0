/*
 * Works on paths as text: absolutePath reduces a path to a plain absolute form, and pathBelow
 * compares two such forms, so both of its arguments must have been through absolutePath first.
 */
#include "qzconv/base.h"

#include <unistd.h>

#include <climits>
#include <vector>

namespace qzconv {

std::string absolutePath(std::string_view path, std::string_view cwd)
{
    std::string whole = path.starts_with('/') ? std::string(path) : std::string(cwd) + "/" + std::string(path);
    std::vector<std::string_view> names;
    std::string_view rest = whole;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (name.empty() || name == ".")
            continue;
        // A ".." with no name left to take away is dropped, so the path stays at the root:
        // "../../a" against "/x" gives "/a".
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
            continue;
        }
        names.push_back(name);
    }
    std::string out;
    for (std::string_view name : names)
        out.append("/").append(name);
    return out.empty() ? "/" : out;
}

std::optional<std::string> pathBelow(std::string_view base, std::string_view path)
{
    if (path == base)
        return std::string();
    if (base == "/")
        return std::string(path.substr(1));
    // The slash test keeps "/a/bc" from counting as below "/a/b".
    if (path.size() > base.size() && path.starts_with(base) && path[base.size()] == '/')
        return std::string(path.substr(base.size() + 1));
    return std::nullopt;
}

std::string workingFolder()
{
    std::vector<char> buffer(PATH_MAX);
    return getcwd(buffer.data(), buffer.size()) != nullptr ? std::string(buffer.data()) : std::string("/");
}

}  // namespace qzconv
