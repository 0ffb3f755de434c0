// Where each output goes: its folder, its path, and what already stands in
// its place.

#include "qzconv/archive.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "qzconv/previous.h"
#include "text/json.h"

namespace qzconv {

// Fills job with the opened output folder, making missing folders only under an output folder
// given for the run; without one, the input's own folder is opened. On failure job.out stays
// closed and error comes from the call that failed.
void ArchiveRun::openOutputFolder(FolderJob& job, std::string& error) const
{
    if (c_.outDir) {
        job.outPath = joinPath(*c_.outDir, job.folder.mirror);
        job.out = makeFolders(*c_.outDir, job.folder.mirror, error);
    } else {
        job.out = openFolder(job.folder.path, error);
    }
    // The path is resolved through the descriptor, so it describes the folder actually opened,
    // whatever its name leads to later.
    if (job.out.isOpen())
        job.outReal = realPathOf("/proc/self/fd/" + std::to_string(job.out.fd()));
}

// Without an output folder, job.outPath is never set, so the path is built from the input's:
// "a/b.qz" with name "b.txt" gives "a/b.txt", and a path without a slash gives just the name.
std::string ArchiveRun::outputPath(const FolderJob& job, const FileEntry& file, const std::string& name) const
{
    if (c_.outDir)
        return joinPath(job.outPath, name);
    size_t slash = file.path.rfind('/');
    return slash == std::string::npos ? name : file.path.substr(0, slash + 1) + name;
}

// Returns true when the document must not be converted, with r saying why. False lets it go on,
// and update is then set if a standing output is to be replaced; update is never cleared here, so
// the caller starts it at false. r.input and r.output must be filled in beforehand.
bool ArchiveRun::outputBlocked(const FolderJob& job, const FileEntry& file, const std::string& name,
                               const struct stat& input, DocRecord& r, bool& update)
{
    // An input of the run is refused before force is looked at, so --force cannot overwrite one.
    Standing standing = whatStandsAt({job.out.fd(), job.outReal, name}, file.dev, file.ino, inputs_);
    if (standing.occupant == Occupant::input) {
        r.status = DocStatus::refused;
        r.error = standing.why;
        return true;
    }
    if (standing.occupant == Occupant::earlierFile && !c_.force) {
        // Earlier rows are looked up by the JSON text of the input, so the path is written in JSON
        // before the search.
        std::string key;
        qz::appendJsonString(key, r.input);
        const KnownRow* known = earlier_ != nullptr ? earlier_->find(key) : nullptr;
        // The link itself is examined, not its target. Unless the input is a regular file and the
        // output can be examined, the decision stays at keep.
        struct stat output {};
        Rerun rerun = Rerun::keep;
        if (S_ISREG(input.st_mode) && fstatat(job.out.fd(), name.c_str(), &output, AT_SYMLINK_NOFOLLOW) == 0)
            rerun = rerunOf(known != nullptr ? known->recorded : std::nullopt, input, output);
        if (rerun == Rerun::update) {
            update = true;
            return false;
        }
        if (rerun == Rerun::keepEdited && !c_.quiet)
            console_.message("qzconv: " + r.input + ": changed since its conversion, but its output " + *r.output +
                             " is newer still (edited?): left alone; --force replaces it");
        r.status = DocStatus::exists;
        // The earlier row travels on in the new one, so a later run can still compare the input
        // with what was converted.
        if (known != nullptr)
            r.previous = known->row;
        struct stat page {};
        if (c_.preview && fstatat(job.out.fd(), (name + ".html").c_str(), &page, AT_SYMLINK_NOFOLLOW) == 0)
            r.preview = *r.output + ".html";
        return true;
    }
    return false;
}

}  // namespace qzconv
