// The character path's complaints, shared by both WordPerfect translators.

#include "charpath.h"

#include <string>

#include "operands.h"

namespace perfconv {

void unanticipatedCode(Perfconv& s, uint8_t b)
{
    complain(s, std::string("unanticipated code: ") + static_cast<char>(b));
}

void mathChar(Perfconv& s)
{
    if (!s.w.mathMode())
        complain(s, "stray math character");
}

}  // namespace perfconv
