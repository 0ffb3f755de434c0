#include "bench/bomb.h"

namespace qzbench {

std::string outputBomb(size_t bytes)
{
    // The 5.0 prefix: the mark, "WPC", the document area at offset 16, a
    // WordPerfect document (product 1, file type 10) of version 5.0, no
    // password.
    std::string doc("\xFFWPC\x10\x00\x00\x00\x01\x0A\x00\x00\x00\x00\x00\x00", 16);
    // A tab (0xC1, kind 0x00, four bytes passed over, the column position
    // 0x7FFF, 0xC1 again) and a hard return.
    const std::string line("\xC1\x00\x00\x00\x00\x00\xFF\x7F\xC1\x0A", bombLineBytes);
    while (doc.size() < bytes)
        doc += line;
    return doc;
}

}  // namespace qzbench
