#include "descriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qz {

bool openClosedStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open gives the lowest free number: this one.
        if (open("/dev/null", O_RDWR) != fd)
            return false;
    }
    return true;
}

}  // namespace qz
