#include "inputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace qzconv {

void InputSet::seal()
{
    std::sort(files_.begin(), files_.end());
    files_.erase(std::unique(files_.begin(), files_.end()), files_.end());
}

bool InputSet::contains(dev_t dev, ino_t ino) const
{
    return std::binary_search(files_.begin(), files_.end(), std::make_pair(dev, ino));
}

namespace {

bool startsAsQuazel(int folder, const std::string& name)
{
    int fd = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::array<char, 4> head{};
    ssize_t n = read(fd, head.data(), head.size());
    close(fd);
    return n == 4 && std::string_view(head.data(), 4) == "\\1qz";
}

}  // namespace

Standing whatStandsAt(int folder, const std::string& name, dev_t selfDev, ino_t selfIno, const InputSet& inputs)
{
    struct stat link {};
    if (fstatat(folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    struct stat target = link;
    bool leads = !S_ISLNK(link.st_mode) || fstatat(folder, name.c_str(), &target, 0) == 0;
    auto is = [&](dev_t d, ino_t i) { return (link.st_dev == d && link.st_ino == i) || (leads && target.st_dev == d && target.st_ino == i); };
    if (is(selfDev, selfIno))
        return {Occupant::input, "the output would replace the document itself"};
    bool anInput = inputs.contains(link.st_dev, link.st_ino) || (leads && inputs.contains(target.st_dev, target.st_ino));
    if (anInput && !startsAsQuazel(folder, name))
        return {Occupant::input, "the output would replace another input of the run"};
    return {Occupant::earlierFile, {}};
}

}  // namespace qzconv
