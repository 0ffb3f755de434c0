// The nesting guard of the codes that carry text.

#include "perfconv/nesting.h"

#include "perfconv/operands.h"

namespace perfconv {

NestLevel::NestLevel(Perfconv& s) : s_(s), refused_(s.shared.nesting >= maxNesting)
{
    if (refused_)
        complain(s, "codes nested too deeply");
    else
        ++s.shared.nesting;
}

NestLevel::~NestLevel()
{
    if (!refused_)
        --s_.shared.nesting;
}

}  // namespace perfconv
