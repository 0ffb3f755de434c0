#include "qz/convert.h"

#include <fstream>
#include <sstream>

namespace qz {

Result convert(std::string_view, Format, const Options&)
{
    Result r;
    r.error = "not built yet";
    return r;
}

Result convertFile(const std::string& path, Format format, const Options& options)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Result r;
        r.error = "cannot open " + path;
        return r;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return convert(s.str(), format, options);
}

}  // namespace qz
