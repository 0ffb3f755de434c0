#include "io/descriptors.h"

#include <array>
#include <cstdio>
#include <iostream>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace qz {

bool openClosedStandardDescriptors()
{
    // open gives the lowest free number: one above 2 means 0, 1 and 2 are
    // all open, the common case, told by one open and one close.
    for (;;) {
        int fd = open("/dev/null", O_RDWR);
        if (fd < 0)
            return false;
        if (fd > 2)
            return close(fd) == 0;
    }
}

bool startConverter()
{
    mallopt(M_TOP_PAD, 1 << 20);
    if (!openClosedStandardDescriptors())
        return false;
    static std::array<char, 1 << 16> errBuffer;
    std::setvbuf(stderr, errBuffer.data(), _IOFBF, errBuffer.size());
    std::cerr.unsetf(std::ios::unitbuf);
    return true;
}

}  // namespace qz
