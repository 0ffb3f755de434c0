#pragma once
// The walk over the inputs of a run: the files named on the command line and,
// with -r, the documents in the folders named. Links to folders are not
// followed and no folder is visited twice. The walk hands over one folder's
// files at a time, so that the outputs of one output folder are named
// together while the run holds no more than that folder's names.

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
    // A path passed over on purpose (a link to a folder, a folder seen before).
    std::function<void(const std::string& path, const std::string& why)> passed;
    // Whether the walk is to end before its time (the run is interrupted).
    std::function<bool()> stopped = [] { return false; };
};

class Walker {
public:
    // With mirrorFiles (-o), the files named on the command line share the
    // -o folder itself; else each goes beside its input. With base
    // (--base), every input mirrors its path below base instead, and one
    // that lies elsewhere is a problem.
    Walker(bool recursive, bool mirrorFiles, WalkHandlers handlers, const std::optional<std::string>& base = {});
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
        bool root;
    };
    using Key = std::pair<dev_t, ino_t>;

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

    bool recursive_;
    bool mirrorFiles_;
    std::optional<std::string> base_;  // absolute
    std::string cwd_;
    WalkHandlers handlers_;
    std::set<Key> visited_;
    // Files named on the command line, by the folder they lie in, in the
    // order the folders first came; a folder the walk listed is left empty.
    std::vector<std::pair<Key, Folder>> namedFiles_;
    std::map<Key, size_t> namedIndex_;  // where each folder stands in namedFiles_
    std::string lastFolder_;
    Key lastKey_{0, 0};
};

// A path joined with a name: "a" + "b" = "a/b", "a/" + "b" = "a/b", "" + "b" = "b".
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace qzconv
