/*
 * Asks the filesystem when both names exist, and otherwise compares the two names as absolute
 * paths in weakly canonical form.
 */
#include "identity.h"

#include <filesystem>

namespace qz {

bool sameFile(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec))
        return fs::equivalent(a, b, ec);
    fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
    fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && pa == pb;
}

}  // namespace qz
