/*
 * Turns the arguments of a run into batches of files, one Folder at a time, and reports through
 * the handlers what it leaves out. walk first looks at every argument, setting named files aside
 * by folder and collecting the trees; then it lists each tree depth first, and last it hands over
 * the named files no listing took in. Folders and files are recognised by device and inode, not by
 * path, which is how loops, second visits and hard links are noticed. Subfolders reached through
 * links wait until the tree's own folders are done.
 */
#include "qzconv/walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include "qzconv/base.h"
#include "qzconv/inputs.h"
#include "qzconv/naming.h"

namespace qzconv {

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

namespace {

std::string parentOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string lastName(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Sorts the files by name and keeps each path once; a later name of a file
// listed before (a hard link, or one file named by two paths) is marked
// with the path of its first name.
void sortAndMarkDuplicates(std::vector<FileEntry>& files)
{
    std::sort(files.begin(), files.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    std::vector<FileEntry> kept;
    std::map<std::pair<dev_t, ino_t>, size_t> firstNames;
    for (FileEntry& f : files) {
        // kept.size() is the place this file will have if it is kept. For an inode seen before,
        // emplace changes nothing and gives the first name's place, so three hard links a, b and c
        // leave both b and c pointing to a.
        auto [first, fresh] = firstNames.emplace(std::pair{f.dev, f.ino}, kept.size());
        if (!fresh) {
            FileEntry& earlier = kept[first->second];
            if (earlier.path == f.path) {
                // A file both named and found by the walk must stay named, since that decides its
                // notice and exit status.
                earlier.named = earlier.named || f.named;
                continue;
            }
            f.duplicateOf = earlier.path;
        }
        kept.push_back(std::move(f));
    }
    files = std::move(kept);
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

std::string fileKind(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return "a regular file";
    case S_IFDIR: return "a folder";
    case S_IFLNK: return "a symbolic link";
    case S_IFIFO: return "a FIFO";
    case S_IFSOCK: return "a socket";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    default: return "a file of unknown kind";
    }
}


bool Walker::insideRoots(const std::string& realPath) const
{
    return std::any_of(realRoots_.begin(), realRoots_.end(), [&](const std::string& root) {
        // The character after the root must be a slash: with root /a/b, /a/b/c is inside but /a/bc
        // is not. The root "/" already ends in its slash and needs its own case. An empty path
        // matches no root.
        return realPath == root || (realPath.starts_with(root) && (root == "/" || realPath[root.size()] == '/'));
    });
}

Walker::Walker(bool recursive, bool mirrorFiles, WalkHandlers handlers, const std::optional<std::string>& base,
               bool follow)
    : recursive_(recursive), mirrorFiles_(mirrorFiles && !base), follow_(follow), handlers_(std::move(handlers))
{
    if (base) {
        cwd_ = workingFolder();
        base_ = absolutePath(*base, cwd_);
    }
}

std::optional<std::string> Walker::mirrorBelowBase(const std::string& folder, const std::string& who)
{
    // An empty string is a valid mirror, the output folder itself; only nullopt means failure, and
    // the problem is then already told.
    std::optional<std::string> below = pathBelow(*base_, absolutePath(folder, cwd_));
    if (!below)
        handlers_.problem(who, "not below the --base folder " + *base_);
    return below;
}

bool Walker::claimMirror(const std::string& mirror, const Key& folder, const std::string& who)
{
    if (!base_)
        return true;
    // The first folder to claim a mirror keeps it. The same folder may claim again, as happens
    // when a file in it is named and a walk lists it too.
    auto [owner, fresh] = mirrorOwners_.emplace(mirror, folder);
    if (!fresh && owner->second != folder) {
        handlers_.problem(who, "another folder's outputs go to the same output folder (" +
                                   (mirror.empty() ? std::string(".") : mirror) + ")");
        return false;
    }
    return true;
}

void Walker::walk(const std::vector<std::string>& arguments, size_t listedFrom)
{
    std::vector<const std::string*> trees;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        struct stat st {};
        // stat follows links, so a link given as an argument is taken as what it leads to, even
        // without follow_.
        if (stat(arg.c_str(), &st) != 0)
            handlers_.problem(arg, std::strerror(errno));
        else if (S_ISREG(st.st_mode))
            addFileArgument(arg, st.st_dev, st.st_ino, i < listedFrom);
        else if (!S_ISDIR(st.st_mode))
            handlers_.problem(arg, "not a regular file: " + fileKind(st.st_mode));
        else if (!recursive_)
            handlers_.problem(arg, "a folder (-r converts the documents in folders)");
        else {
            // All roots are gathered before any tree is walked, so a link in the first tree may
            // lead into the last one.
            if (std::string real = realPathOf(arg); follow_ && !real.empty())
                realRoots_.push_back(real);
            trees.push_back(&arg);
        }
    }
    for (const std::string* tree : trees)
        walkTree(*tree);
    for (auto& [key, folder] : namedFiles_) {
        // Emptied by takeNamedFiles when a walk listed this folder.
        if (folder.files.empty())
            continue;
        sortAndMarkDuplicates(folder.files);
        handlers_.folder(std::move(folder));
    }
    namedFiles_.clear();
    namedIndex_.clear();
}

bool Walker::folderKeyOf(const std::string& folderPath, Key& key)
{
    // parentOf never returns an empty string, so the first call always reaches stat. A failed stat
    // leaves the kept folder as it was, and errno for the caller's message.
    if (folderPath != lastFolder_) {
        struct stat st {};
        if (stat(folderPath.c_str(), &st) != 0)
            return false;
        lastFolder_ = folderPath;
        lastKey_ = {st.st_dev, st.st_ino};
    }
    key = lastKey_;
    return true;
}

void Walker::addFileArgument(const std::string& path, dev_t dev, ino_t ino, bool named)
{
    // Stays {0, 0} with mirrorFiles_, which gathers the named files of all folders into one batch,
    // as their outputs share one folder.
    Key folderKey{0, 0};
    std::string folderPath = parentOf(path);
    std::optional<std::string> mirror = base_ ? mirrorBelowBase(folderPath, path) : std::make_optional<std::string>();
    if (!mirror)
        return;
    if (!mirrorFiles_ && !folderKeyOf(folderPath, folderKey)) {
        handlers_.problem(path, std::strerror(errno));
        return;
    }
    if (!claimMirror(*mirror, folderKey, path))
        return;
    // The index is used for a new entry only if the push below follows, so entries of namedFiles_
    // must never be erased one by one.
    auto [at, fresh] = namedIndex_.emplace(folderKey, namedFiles_.size());
    if (fresh) {
        Folder f;
        f.path = mirrorFiles_ ? std::string() : folderPath;
        f.mirror = *mirror;
        namedFiles_.emplace_back(folderKey, std::move(f));
    }
    namedFiles_[at->second].second.files.push_back({lastName(path), path, dev, ino, named, {}});
}

void Walker::walkTree(const std::string& root)
{
    std::optional<std::string> mirror =
        base_ ? mirrorBelowBase(root, root) : std::make_optional(mirrorName(root).value_or(""));
    if (!mirror)
        return;
    std::vector<Pending> stack{{root, *mirror, true, false}};
    while (!handlers_.stopped()) {
        // Linked folders may themselves add to linked_, so this refill can happen several times;
        // the walk of the tree ends when both lists are empty.
        if (stack.empty()) {
            stack.assign(linked_.begin(), linked_.end());
            linked_.clear();
        }
        if (stack.empty())
            break;
        // Moved out before the call, because listFolder pushes onto the stack and could invalidate
        // a reference into it.
        Pending next = std::move(stack.back());
        stack.pop_back();
        listFolder(next, stack);
    }
}

void Walker::takeNamedFiles(const Key& folder, Folder& listing)
{
    if (mirrorFiles_)
        return;
    auto at = namedIndex_.find(folder);
    if (at == namedIndex_.end())
        return;
    std::vector<FileEntry>& files = namedFiles_[at->second].second.files;
    // The path is rebuilt from the listing's own, so that ./docs/a named beside the tree docs
    // becomes docs/a, equals the entry found there and merges with it instead of counting as a
    // duplicate.
    for (FileEntry& f : files)
        listing.files.push_back({f.name, joinPath(listing.path, f.name), f.dev, f.ino, f.named, {}});
    // Only the files go; the entry stays so that the indexes in namedIndex_ remain right.
    files.clear();
}

void Walker::sortOther(const Pending& folder, int fd, const std::string& name, const struct stat& est,
                       Folder& listing, std::vector<Subfolder>& subfolders)
{
    std::string path = joinPath(folder.path, name);
    if (S_ISREG(est.st_mode)) {
        listing.files.push_back({name, path, est.st_dev, est.st_ino, false, {}});
        return;
    }
    if (!S_ISLNK(est.st_mode)) {
        handlers_.other(path, fileKind(est.st_mode));
        return;
    }
    if (!follow_) {
        handlers_.skipped(path, "a symbolic link, not followed (-L follows links)");
        return;
    }
    struct stat target {};
    // Flag 0 follows the link, so target describes what it leads to, while est describes the link
    // itself.
    if (fstatat(fd, name.c_str(), &target, 0) != 0) {
        handlers_.skipped(path, "a symbolic link to nothing");
        return;
    }
    if (!insideRoots(realPathOf(path))) {
        handlers_.skipped(path, "a symbolic link out of the folders named, not followed");
        return;
    }
    // The target's device and inode are recorded, so a link beside its own target is marked as a
    // duplicate or makes the target one, whichever name sorts later.
    if (S_ISREG(target.st_mode))
        listing.files.push_back({name, path, target.st_dev, target.st_ino, false, {}});
    else if (S_ISDIR(target.st_mode))
        subfolders.push_back({name, true});
    else
        handlers_.skipped(path, "a symbolic link to " + fileKind(target.st_mode) + ", not a regular file");
}

void Walker::listFolder(const Pending& folder, std::vector<Pending>& stack)
{
    // O_NOFOLLOW makes the open fail if a listed subfolder has been replaced by a link since.
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folder.root ? 0 : O_NOFOLLOW);
    int fd = open(folder.path.c_str(), flags);
    if (fd < 0) {
        handlers_.problem(folder.path, std::strerror(errno));
        return;
    }
    struct stat st {};
    // Taken from the open descriptor, so the key belongs to the very folder that will be read.
    fstat(fd, &st);
    Key key{st.st_dev, st.st_ino};
    // Marking the folder before its entries are read is what ends a loop made by links.
    if (!visited_.insert(key).second) {
        close(fd);
        if (folder.link)
            handlers_.skipped(folder.path, "a symbolic link to a folder walked under another name");
        else
            handlers_.passed(folder.path, "a folder visited before");
        return;
    }
    // A refused claim drops the whole subtree, since its subfolders are never queued.
    if (!claimMirror(folder.mirror, key, folder.path)) {
        close(fd);
        return;
    }
    // From here the stream owns fd and closedir closes it; the earlier exits must close it
    // themselves.
    std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
    if (!dir) {
        close(fd);
        handlers_.problem(folder.path, std::strerror(errno));
        return;
    }
    Folder listing{folder.path, folder.mirror, {}};
    std::vector<Subfolder> subfolders;
    while (dirent* e = readdir(dir.get())) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        // A regular file lies on its folder's device; only other entries
        // and those whose type the folder does not tell are looked at.
        if (e->d_type == DT_REG) {
            listing.files.push_back({name, joinPath(folder.path, name), st.st_dev, e->d_ino, false, {}});
            continue;
        }
        if (e->d_type == DT_DIR) {
            subfolders.push_back({name, false});
            continue;
        }
        struct stat est {};
        if (fstatat(fd, e->d_name, &est, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(est.st_mode))
            subfolders.push_back({name, false});
        else
            sortOther(folder, fd, name, est, listing, subfolders);
    }
    // Must come before the sorting, which merges named files with the entries just listed.
    takeNamedFiles(key, listing);
    sortAndMarkDuplicates(listing.files);
    // Descending, because the stack is taken from its end: a, b, c are pushed as c, b, a, and a is
    // walked first, with all below it, before b.
    std::sort(subfolders.begin(), subfolders.end(), std::greater<>());
    for (const auto& [name, throughLink] : subfolders)
        (throughLink ? linked_ : stack).push_back({joinPath(folder.path, name), joinPath(folder.mirror, name), throughLink, throughLink});
    handlers_.folder(std::move(listing));
}

}  // namespace qzconv
