#pragma once
// The walk over the inputs of a run: the files named on the command line and,
// with -r, the documents in the folders named. Symbolic links met in the
// walk are not followed, unless asked, and then never to what lies outside
// the folders named; no folder is visited twice. The walk hands over one folder's
// files at a time, so that the outputs of one output folder are named
// together while the run holds no more than that folder's names.

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qzconv {

struct FileEntry {
    std::string name;  // the name in its folder
    std::string path;  // the path the run opens and reports
    dev_t dev = 0;
    ino_t ino = 0;
    bool named = false;  // named on the command line, not only found by the walk
    // Another name of a file listed before it in the folder: the path of
    // that first name; empty for the first name.
    std::string duplicateOf;
};

// Files whose outputs share one output folder.
struct Folder {
    std::string path;    // the source folder, where outputs go without -o
    std::string mirror;  // the output folder under the -o folder ("" for itself)
    std::vector<FileEntry> files;  // sorted by name, each file once
};

struct WalkHandlers {
    std::function<void(Folder&&)> folder;
    // A path that cannot be walked or is no document file, and why.
    std::function<void(const std::string& path, const std::string& why)> problem;
    // A path passed over on purpose (a folder seen before).
    std::function<void(const std::string& path, const std::string& why)> passed;
    // Whether the walk is to end before its time (the run is interrupted).
    std::function<bool()> stopped = [] { return false; };
    // A symbolic link of the walk that is not followed, and why.
    std::function<void(const std::string& path, const std::string& why)> skipped = [](const std::string&,
                                                                                      const std::string&) {};
    // A path of the walk that is neither a file nor a folder nor a link (a
    // FIFO, a device, a socket), and what it is.
    std::function<void(const std::string& path, const std::string& what)> other = [](const std::string&,
                                                                                    const std::string&) {};
};

class Walker {
public:
    // With mirrorFiles (-o), the files named on the command line share the
    // -o folder itself; else each goes beside its input. With base
    // (--base), every input mirrors its path below base instead, and one
    // that lies elsewhere is a problem. With follow (-L), symbolic links
    // that lead to a file or folder inside one of the folders named are
    // walked as what they lead to.
    Walker(bool recursive, bool mirrorFiles, WalkHandlers handlers, const std::optional<std::string>& base = {},
           bool follow = false);
    // Walks the arguments in their order; the files named directly come
    // last, with the files of their folder where the walk lists it. The
    // arguments from listedFrom on come from a file list (--files-from):
    // their files count as found by a walk, not as named.
    void walk(const std::vector<std::string>& arguments,
              size_t listedFrom = std::numeric_limits<size_t>::max());

private:
    struct Pending {
        std::string path;
        std::string mirror;
        bool root;  // a folder named, or reached through a link: opened following links
        bool link;  // reached through a link
    };
    using Key = std::pair<dev_t, ino_t>;
    // A folder's name in its parent, and whether it is reached through a link.
    using Subfolder = std::pair<std::string, bool>;

    void addFileArgument(const std::string& path, dev_t dev, ino_t ino, bool named);
    // The folder of a file argument, the last one kept, since a long list
    // names the files of one folder one after the other.
    bool folderKeyOf(const std::string& folderPath, Key& key);
    void walkTree(const std::string& root);
    void listFolder(const Pending& folder, std::vector<Pending>& stack);
    void takeNamedFiles(const Key& folder, Folder& listing);
    // The mirror of a folder below the base; none, a problem told, when it
    // lies elsewhere.
    std::optional<std::string> mirrorBelowBase(const std::string& folder, const std::string& who);
    // With a base, whether the folder may write into its mirror: not when
    // another folder does (two paths that read alike, a ".." after a link);
    // a problem told for who if not.
    bool claimMirror(const std::string& mirror, const Key& folder, const std::string& who);
    // Sorts an entry of a folder that is neither a regular file nor a
    // folder by what it is; a link is followed where follow_ allows.
    void sortOther(const Pending& folder, int fd, const std::string& name, const struct stat& est, Folder& listing,
                   std::vector<Subfolder>& subfolders);
    // Whether the real path lies inside one of the folders named.
    bool insideRoots(const std::string& realPath) const;

    bool recursive_;
    bool mirrorFiles_;
    bool follow_;
    std::vector<std::string> realRoots_;
    // Folders reached through links, walked once the tree's own folders
    // are, so that a folder is walked under its own path where it has one.
    std::vector<Pending> linked_;
    std::optional<std::string> base_;  // absolute
    std::string cwd_;
    std::map<std::string, Key> mirrorOwners_;  // with a base: the folder that writes each mirror
    WalkHandlers handlers_;
    std::set<Key> visited_;
    // Files named on the command line, by the folder they lie in, in the
    // order the folders first came; a folder the walk listed is left empty.
    std::vector<std::pair<Key, Folder>> namedFiles_;
    std::map<Key, size_t> namedIndex_;  // where each folder stands in namedFiles_
    std::string lastFolder_;
    Key lastKey_{0, 0};
};

// What a file that is not regular is, for a message: "a FIFO", "a socket",
// "a character device", ...
std::string fileKind(mode_t mode);

// A path joined with a name: "a" + "b" = "a/b", "a/" + "b" = "a/b", "" + "b" = "b".
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace qzconv
