#pragma once
// The files a run reads, known by device and inode, so that no output can
// replace one of them or a link that leads to one.

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace qzconv {

class InputSet {
public:
    void add(dev_t dev, ino_t ino) { files_.emplace_back(dev, ino); }
    // Makes the set ready for contains; call once after the last add.
    void seal();
    bool contains(dev_t dev, ino_t ino) const;
    size_t size() const { return files_.size(); }

private:
    std::vector<std::pair<dev_t, ino_t>> files_;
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

// Looks at the name `name` in the folder. A Quazel document there is taken
// as an earlier output even when the run walked it: it is reported, never
// converted.
Standing whatStandsAt(int folder, const std::string& name, dev_t selfDev, ino_t selfIno, const InputSet& inputs);

}  // namespace qzconv
