// Complaints made once per kind.

#include "perfconv/wp60/report6.h"

#include <cstdio>

#include "perfconv/operands.h"

namespace perfconv {

void complainOnce(Perfconv& s, uint32_t kind, std::string_view st)
{
    // A kind past the end of the bitset is dropped as quietly as a repeated one. A damaged 0xD4
    // group has kind 0x1D4, so its second occurrence prints nothing.
    if (kind >= s.t6.reported.size() || s.t6.reported.test(kind))
        return;
    s.t6.reported.set(kind);
    complain(s, st);
}

std::string codeName(uint8_t code)
{
    char name[8];
    std::snprintf(name, sizeof name, "0x%02X", code);
    return name;
}

std::string codeName(uint8_t code, uint8_t sub) { return codeName(code) + ' ' + codeName(sub); }

}  // namespace perfconv
