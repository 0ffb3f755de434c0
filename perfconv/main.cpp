#include <cstdio>
#include <iostream>

#include "io/descriptors.h"
#include "perfconv/perfconv.h"

int main(int argc, char** argv)
{
    if (!qz::openClosedStandardDescriptors())
        return 2;
    // Messages are gathered and written in blocks (and whatever is left when
    // the program ends): a damaged document can draw a complaint from every
    // byte, and a write for each piece of each message would take longer
    // than the conversion.
    std::setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
    std::cerr.unsetf(std::ios::unitbuf);
    return perfconv::run(std::vector<std::string>(argv, argv + argc), {std::cerr});
}
