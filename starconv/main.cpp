#include <array>
#include <cstdio>
#include <iostream>

#include "io/descriptors.h"
#include "starconv/starconv.h"

int main(int argc, char** argv)
{
    if (!qz::startConverter())
        return 2;
    // What standard error gathered goes out before anything is written to
    // standard output, which goes out at once, so the two keep their order.
    // Standard output has a buffer of its own, as standard error does.
    std::cerr.tie(nullptr);
    std::cout.tie(&std::cerr);
    static std::array<char, 1 << 12> outBuffer;
    std::setvbuf(stdout, outBuffer.data(), _IOFBF, outBuffer.size());
    std::cout.setf(std::ios::unitbuf);
    return starconv::run(std::vector<std::string>(argv, argv + argc), {std::cerr, std::cout});
}
