#include "io/descriptors.h"

#include <fcntl.h>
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

}  // namespace qz
