#pragma once
// The inputs of a run, so that no output replaces one of them or a link that
// leads to one. They are known without a list of every file, so that a run
// over a million documents holds no more than one over a thousand: a file is
// an input when it is one of the files named (or the trick macro file), or
// when it lies below a folder the run walks.

#include <sys/stat.h>
#include <sys/types.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qzconv {

class RunInputs {
public:
    // A file named on the command line.
    void addFile(const struct stat& st) { files_.emplace(st.st_dev, st.st_ino); }
    // A folder walked with -r; kept as its real path.
    void addTree(const std::string& folder);
    // Whether the file at realPath (its real folder and its name), of
    // status st, is an input.
    bool isInput(const std::string& realPath, const struct stat& st) const;
    // Whether the file at path (as the user gave it) is an input.
    bool isInputPath(const std::string& path) const;

private:
    std::set<std::pair<dev_t, ino_t>> files_;  // a long --files-from list is looked up often
    std::vector<std::string> trees_;
};

// What stands where an output is to go.
enum class Occupant {
    nothing,
    earlierFile,  // a file that may be replaced with --force
    input,        // the document itself or another input of the run, or a link to one
};

struct Standing {
    Occupant occupant = Occupant::nothing;
    std::string why;  // for an input: which
};

// The output's place: the folder open as `folder`, whose real path is
// `realFolder`, and the name in it.
struct Place {
    int folder = -1;
    const std::string& realFolder;
    const std::string& name;
};

// Looks at the output's place. A Quazel document there is taken as an
// earlier output even where the run walks it: it is reported, never
// converted. A file with other names (hard links) is taken as an input, as
// one of its names may be.
Standing whatStandsAt(const Place& place, dev_t selfDev, ino_t selfIno, const RunInputs& inputs);

// The real path of a folder or file ("" where it has none).
std::string realPathOf(const std::string& path);

}  // namespace qzconv
