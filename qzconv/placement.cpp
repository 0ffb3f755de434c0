// Where each output goes: its folder, its path, and what already stands in
// its place.

#include "qzconv/archive.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace qzconv {

void ArchiveRun::openOutputFolder(FolderJob& job, std::string& error) const
{
    if (c_.outDir) {
        job.outPath = joinPath(*c_.outDir, job.folder.mirror);
        job.out = makeFolders(*c_.outDir, job.folder.mirror, error);
    } else {
        job.out = openFolder(job.folder.path, error);
    }
    if (job.out.isOpen())
        job.outReal = realPathOf("/proc/self/fd/" + std::to_string(job.out.fd()));
}

std::string ArchiveRun::outputPath(const FolderJob& job, const FileEntry& file, const std::string& name) const
{
    if (c_.outDir)
        return joinPath(job.outPath, name);
    size_t slash = file.path.rfind('/');
    return slash == std::string::npos ? name : file.path.substr(0, slash + 1) + name;
}

bool ArchiveRun::outputBlocked(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r)
{
    Standing standing = whatStandsAt({job.out.fd(), job.outReal, name}, file.dev, file.ino, inputs_);
    if (standing.occupant == Occupant::input) {
        r.status = DocStatus::refused;
        r.error = standing.why;
        return true;
    }
    if (standing.occupant == Occupant::earlierFile && !c_.force) {
        r.status = DocStatus::exists;
        struct stat page {};
        if (c_.preview && fstatat(job.out.fd(), (name + ".html").c_str(), &page, AT_SYMLINK_NOFOLLOW) == 0)
            r.preview = *r.output + ".html";
        return true;
    }
    return false;
}

}  // namespace qzconv
