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

void sortAndUnique(std::vector<FileEntry>& files)
{
    std::sort(files.begin(), files.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    std::vector<FileEntry> unique;
    std::map<std::pair<dev_t, ino_t>, size_t> seen;
    for (FileEntry& f : files) {
        auto [it, fresh] = seen.emplace(std::pair{f.dev, f.ino}, unique.size());
        if (fresh)
            unique.push_back(std::move(f));
        else
            unique[it->second].named = unique[it->second].named || f.named;
    }
    files = std::move(unique);
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

Walker::Walker(bool recursive, bool mirrorFiles, WalkHandlers handlers, const std::optional<std::string>& base)
    : recursive_(recursive), mirrorFiles_(mirrorFiles && !base), handlers_(std::move(handlers))
{
    if (base) {
        cwd_ = workingFolder();
        base_ = absolutePath(*base, cwd_);
    }
}

std::optional<std::string> Walker::mirrorBelowBase(const std::string& folder, const std::string& who)
{
    std::optional<std::string> below = pathBelow(*base_, absolutePath(folder, cwd_));
    if (!below)
        handlers_.problem(who, "not below the --base folder " + *base_);
    return below;
}

void Walker::walk(const std::vector<std::string>& arguments, size_t listedFrom)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        struct stat st {};
        if (stat(arg.c_str(), &st) != 0)
            handlers_.problem(arg, std::strerror(errno));
        else if (S_ISREG(st.st_mode))
            addFileArgument(arg, st.st_dev, st.st_ino, i < listedFrom);
        else if (!S_ISDIR(st.st_mode))
            handlers_.problem(arg, "not a regular file");
        else if (!recursive_)
            handlers_.problem(arg, "a folder (-r converts the documents in folders)");
    }
    for (const std::string& arg : arguments) {
        struct stat st {};
        if (recursive_ && stat(arg.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            walkTree(arg);
    }
    for (auto& [key, folder] : namedFiles_) {
        if (folder.files.empty())
            continue;
        sortAndUnique(folder.files);
        handlers_.folder(std::move(folder));
    }
    namedFiles_.clear();
    namedIndex_.clear();
}

bool Walker::folderKeyOf(const std::string& folderPath, Key& key)
{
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
    Key folderKey{0, 0};
    std::string folderPath = parentOf(path);
    std::optional<std::string> mirror = base_ ? mirrorBelowBase(folderPath, path) : std::make_optional<std::string>();
    if (!mirror)
        return;
    if (!mirrorFiles_ && !folderKeyOf(folderPath, folderKey)) {
        handlers_.problem(path, std::strerror(errno));
        return;
    }
    auto [at, fresh] = namedIndex_.emplace(folderKey, namedFiles_.size());
    if (fresh) {
        Folder f;
        f.path = mirrorFiles_ ? std::string() : folderPath;
        f.mirror = *mirror;
        namedFiles_.emplace_back(folderKey, std::move(f));
    }
    namedFiles_[at->second].second.files.push_back({lastName(path), path, dev, ino, named});
}

void Walker::walkTree(const std::string& root)
{
    std::optional<std::string> mirror =
        base_ ? mirrorBelowBase(root, root) : std::make_optional(mirrorName(root).value_or(""));
    if (!mirror)
        return;
    std::vector<Pending> stack{{root, *mirror, true}};
    while (!stack.empty() && !handlers_.stopped()) {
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
    for (FileEntry& f : files)
        listing.files.push_back({f.name, joinPath(listing.path, f.name), f.dev, f.ino, f.named});
    files.clear();
}

void Walker::listFolder(const Pending& folder, std::vector<Pending>& stack)
{
    int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folder.root ? 0 : O_NOFOLLOW);
    int fd = open(folder.path.c_str(), flags);
    if (fd < 0) {
        handlers_.problem(folder.path, std::strerror(errno));
        return;
    }
    struct stat st {};
    fstat(fd, &st);
    Key key{st.st_dev, st.st_ino};
    if (!visited_.insert(key).second) {
        close(fd);
        handlers_.passed(folder.path, "a folder visited before");
        return;
    }
    std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
    if (!dir) {
        close(fd);
        handlers_.problem(folder.path, std::strerror(errno));
        return;
    }
    Folder listing{folder.path, folder.mirror, {}};
    std::vector<std::string> subfolders;
    while (dirent* e = readdir(dir.get())) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        // A regular file lies on its folder's device; only other entries
        // and those whose type the folder does not tell are looked at.
        if (e->d_type == DT_REG) {
            listing.files.push_back({name, joinPath(folder.path, name), st.st_dev, e->d_ino});
            continue;
        }
        if (e->d_type == DT_DIR) {
            subfolders.push_back(name);
            continue;
        }
        struct stat est {};
        if (fstatat(fd, e->d_name, &est, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(est.st_mode)) {
            subfolders.push_back(name);
        } else if (S_ISREG(est.st_mode)) {
            listing.files.push_back({name, joinPath(folder.path, name), est.st_dev, est.st_ino});
        } else if (S_ISLNK(est.st_mode)) {
            struct stat target {};
            if (fstatat(fd, e->d_name, &target, 0) == 0 && S_ISREG(target.st_mode))
                listing.files.push_back({name, joinPath(folder.path, name), target.st_dev, target.st_ino});
            else
                handlers_.passed(joinPath(folder.path, name), "a link to a folder or to nothing, not followed");
        }
    }
    takeNamedFiles(key, listing);
    sortAndUnique(listing.files);
    std::sort(subfolders.begin(), subfolders.end(), std::greater<>());
    for (const std::string& name : subfolders)
        stack.push_back({joinPath(folder.path, name), joinPath(folder.mirror, name), false});
    handlers_.folder(std::move(listing));
}

}  // namespace qzconv
