/*
 * Decides whether an output may take a name without destroying something the run reads. Inputs are
 * recognised by device and inode, or by a real path below a walked folder; whatStandsAt applies
 * both tests to the entry at the place and to the file a link there leads to, then lets through
 * one that already begins like an output.
 */
#include "qzconv/inputs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace qzconv {

std::string realPathOf(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

void RunInputs::addTree(const std::string& folder)
{
    std::string real = realPathOf(folder);
    // The root becomes an empty string, as isInput adds a slash to each entry: / would give //.
    // That slash also keeps /data/in from matching /data/input2/x.
    if (!real.empty())
        trees_.push_back(real == "/" ? std::string() : real);
}

bool RunInputs::isInput(const std::string& realPath, const struct stat& st) const
{
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return false;
    if (files_.count({st.st_dev, st.st_ino}) > 0)
        return true;
    return std::any_of(trees_.begin(), trees_.end(),
                       [&](const std::string& t) { return realPath.starts_with(t + "/"); });
}

bool RunInputs::isInputPath(const std::string& path) const
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return false;
    return isInput(realPathOf(path), st);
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
    // A file that cannot be opened or is shorter than four bytes counts as not an output, so
    // whatStandsAt goes on treating it as an input.
    return n == 4 && std::string_view(head.data(), 4) == "\\1qz";
}

bool sameFile(const struct stat& st, dev_t dev, ino_t ino) { return st.st_dev == dev && st.st_ino == ino; }

}  // namespace

Standing whatStandsAt(const Place& place, dev_t selfDev, ino_t selfIno, const RunInputs& inputs)
{
    struct stat link {};
    if (fstatat(place.folder, place.name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    struct stat target {};
    bool leads = S_ISLNK(link.st_mode) && fstatat(place.folder, place.name.c_str(), &target, 0) == 0;
    // This comes before the look at the contents, so the document itself is kept even if it begins
    // like an output.
    if (sameFile(link, selfDev, selfIno) || (leads && sameFile(target, selfDev, selfIno)))
        return {Occupant::input, "the output would replace the document itself"};
    std::string path = place.realFolder + "/" + place.name;
    bool input = inputs.isInput(path, link) || (leads && inputs.isInput(realPathOf(path), target)) ||
                 (S_ISREG(link.st_mode) && link.st_nlink > 1);
    if (input && !startsAsQuazel(place.folder, place.name))
        return {Occupant::input, "the output would replace another input of the run, or a link to one"};
    return {Occupant::earlierFile, {}};
}

}  // namespace qzconv
