/*
 * Reads a list of input names whole, then splits it, so that a list that fails partway adds
 * nothing to the inputs.
 */
#include "qzconv/filelist.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "qzconv/input.h"

namespace qzconv {

void splitFileList(const std::string& text, char separator, std::vector<std::string>& inputs)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        // The last entry needs no separator after it: "a", "b" with one line end between them
        // gives both.
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            inputs.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool readFileList(const std::string& from, bool nullSeparated, std::vector<std::string>& inputs,
                  std::string& error)
{
    int fd = from == "-" ? STDIN_FILENO : open(from.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    bool ok = fd >= 0 && readAll(fd, text);
    // The reason is taken before close, which may change errno.
    if (!ok)
        error = std::strerror(errno);
    if (fd >= 0 && fd != STDIN_FILENO)
        close(fd);
    if (ok)
        splitFileList(text, nullSeparated ? '\0' : '\n', inputs);
    return ok;
}

}  // namespace qzconv
