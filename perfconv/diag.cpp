// perfconv's own complaints: a code in hexadecimal, and the writer's with
// the translator's row and page. The rest of the diagnostics are the host's.

#include <cstdio>

#include "perfconv/perfconv.h"

namespace perfconv {

void Perfconv::bitchX(std::string_view st, int16_t hex)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(static_cast<uint16_t>(hex)));
    if (sink)
        complain(std::string(st) + ": " + digits, 0, 0);
    else
        complain(st, 0, 0, st, ": ", digits, '.');
}

void Perfconv::errorMsg(std::string_view st, int rowNum, int pageNum)
{
    complain(st, rowNum, pageNum, st, "  Row: ", rowNum, "  Page: ", pageNum);
}

}  // namespace perfconv
