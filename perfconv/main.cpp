#include <array>
#include <cstdio>
#include <iostream>
#include <malloc.h>

#include "io/descriptors.h"
#include "perfconv/perfconv.h"

int main(int argc, char** argv)
{
    // The heap grows a megabyte at a time: the buffers of a run then take
    // one request to the system, not one each.
    mallopt(M_TOP_PAD, 1 << 20);
    if (!qz::openClosedStandardDescriptors())
        return 2;
    // Messages are gathered and written in blocks (and whatever is left when
    // the program ends): a damaged document can draw a complaint from every
    // byte, and a write for each piece of each message would take longer
    // than the conversion.
    // The streams get buffers of their own, so that none asks the system
    // what it writes to (a stat and a terminal query) before its first write.
    static std::array<char, 1 << 16> errBuffer;
    std::setvbuf(stderr, errBuffer.data(), _IOFBF, errBuffer.size());
    std::cerr.unsetf(std::ios::unitbuf);
    return perfconv::run(std::vector<std::string>(argv, argv + argc), {std::cerr});
}
