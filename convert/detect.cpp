#include "qz/convert.h"

namespace qz {

std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::wp42: return "wp42";
    case Kind::wp50: return "wp50";
    case Kind::ws: return "ws";
    case Kind::quazel: return "quazel";
    case Kind::encrypted: return "encrypted";
    case Kind::unsupported: return "unsupported";
    }
    return "unsupported";
}

Detection detect(std::string_view bytes, std::string_view)
{
    if (bytes.empty())
        return {Kind::unsupported, "empty file"};
    return {Kind::unsupported, "not detected yet"};
}

}  // namespace qz
