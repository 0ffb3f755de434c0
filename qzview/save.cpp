/*
 * Refuses an output that is the document, splits the path into folder and name, then has qzconv
 * write the bytes under that name in the opened folder; a step that fails returns its reason at
 * once, and the later ones do not run.
 */
#include "qzview/save.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "qzconv/output.h"

namespace qzview {

namespace {

// Inode numbers are unique only within a device, so both must match; a hard link matches too.
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

std::optional<std::string> saveOutput(const std::string& outPath, std::string_view bytes,
                                      const std::optional<struct stat>& document)
{
    // The output's name, or what a link there leads to, must not be the document.
    struct stat there {};
    // For a new name both calls fail and the save goes on.
    if (document && ((lstat(outPath.c_str(), &there) == 0 && sameFile(there, *document)) ||
                     (stat(outPath.c_str(), &there) == 0 && sameFile(there, *document))))
        return std::string("it is the document itself (or a link to it); the document is kept");
    size_t slash = outPath.rfind('/');
    // "out/a.txt" gives "out", "a.txt" gives "." and "/a.txt" gives "/", where substr(0, 0) would
    // be empty.
    std::string folderPath = slash == std::string::npos ? "." : (slash == 0 ? "/" : outPath.substr(0, slash));
    std::string name = slash == std::string::npos ? outPath : outPath.substr(slash + 1);
    // A path ending in a slash, as "out/", leaves the name empty.
    if (name.empty() || name == "." || name == "..")
        return std::string("not a file name");
    std::string error;
    qzconv::FolderHandle folder = qzconv::openFolder(folderPath, error);
    if (!folder.isOpen())
        return error;
    qzconv::TemporaryNames temps;
    std::atomic<bool> stop{false};
    mode_t creation = qzconv::creationMode();
    mode_t mode = document ? qzconv::modeFor(creation, document->st_mode) : creation;
    qzconv::OutputSettings settings{mode, std::nullopt, true};
    qzconv::WriteOutcome w = qzconv::writeAtomically(folder.fd(), name, bytes, settings, temps, stop);
    // An empty error gets a text, so a failure never returns without a reason.
    if (w.result != qzconv::WriteResult::written)
        return w.error.empty() ? std::string("not written") : w.error;
    return std::nullopt;
}

}  // namespace qzview
