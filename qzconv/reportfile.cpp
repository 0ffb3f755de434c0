/*
 * Keeps one report across runs that may be killed, by way of a .partial file beside it. open
 * creates or reopens the .partial, locks it and has takeEarlier load the older rows, REPORT's
 * first and the .partial's second. Leftover .partial rows are written into REPORT before the
 * .partial is emptied for the new run, which appends through the same descriptor. finish either
 * renames the .partial over REPORT or leaves it for a later run to fold in. The lock lasts as long
 * as the descriptor, which the destructor closes.
 */
#include "qzconv/reportfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "qzconv/input.h"
#include "qzconv/output.h"

namespace qzconv {

namespace {

// The views point into text, which must outlive them. "a\n\nb\n" gives a, an empty line and b; the
// final line end adds no further empty line.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

// The report's rows with those of the .partial in place of the report's own
// for the same documents; lines that are no rows are left out.
std::string folded(std::string_view report, std::string_view partial)
{
    std::set<std::string> later;
    std::string rows;
    for (std::string_view line : linesOf(partial)) {
        std::string input = inputOfRow(line);
        if (input.empty())
            continue;
        later.insert(input);
        rows.append(line).append("\n");
    }
    // A report with rows for A and B and a .partial with one for B give A from the report, then B
    // from the .partial.
    std::string kept;
    for (std::string_view line : linesOf(report)) {
        std::string input = inputOfRow(line);
        if (!input.empty() && later.count(input) == 0)
            kept.append(line).append("\n");
    }
    return kept + rows;
}

// The folder part of a path ("." for a bare name) and its last name.
std::pair<std::string, std::string> splitPath(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    // "out/r" gives "out" and "r"; "/r" needs the "/" put back, since nothing stands before its
    // slash.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Reads the report at path; an absent one is empty.
bool readReport(const std::string& path, std::string& text, std::ostream& err)
{
    struct stat st {};
    // lstat, so that a symbolic link without a target counts as present and goes on to readInput
    // instead of passing for an absent report.
    if (lstat(path.c_str(), &st) != 0 && errno == ENOENT)
        return true;
    InputFile in = readInput(path);
    if (!in.ok) {
        err << "qzconv: " << path << ": cannot read the earlier report: " << in.error << '\n';
        return false;
    }
    text = std::move(in.bytes);
    return true;
}

void warnDropped(const std::string& path, const EarlierRows& rows, size_t before, std::ostream& err)
{
    // dropped() runs on over both files, so the caller passes the count from before: 5 now and 2
    // before make 3 lines of this file. A torn last line has its own message and is taken off the
    // rest.
    size_t dropped = rows.dropped() - before;
    if (rows.lastLineTorn())
        err << "qzconv: " << path << ": its last row was cut short (a run was killed while writing it); dropped\n";
    size_t others = dropped - (rows.lastLineTorn() ? 1 : 0);
    if (others > 0)
        err << "qzconv: " << path << ": " << others << " line" << (others == 1 ? " that is" : "s that are")
            << " not a report row dropped\n";
}

}  // namespace

std::string partialName(const std::string& report) { return report + ".partial"; }

std::unique_ptr<ReportFile> ReportFile::open(const std::string& path, const RunInputs& inputs, std::ostream& err)
{
    for (const std::string& p : {path, partialName(path)})
        if (inputs.isInputPath(p)) {
            err << "qzconv: the report " << p << " would replace an input of the run\n";
            return nullptr;
        }
    std::string partial = partialName(path);
    // Opened without O_TRUNC: the file may hold a killed run's rows, and the lock is not held yet.
    int fd = ::open(partial.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        err << "qzconv: " << partial << ": cannot write the report: " << std::strerror(errno) << '\n';
        return nullptr;
    }
    // From here the object owns fd, so each early return below closes it.
    std::unique_ptr<ReportFile> report(new ReportFile(path, fd));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        err << "qzconv: the report " << path << " is being written by another run\n";
        return nullptr;
    }
    if (!report->takeEarlier(err))
        return nullptr;
    return report;
}

bool ReportFile::takeEarlier(std::ostream& err)
{
    std::string partial = partialName(path_);
    std::string reportText;
    std::string partialText;
    if (!readReport(path_, reportText, err))
        return false;
    if (!readAll(fd_, partialText)) {
        err << "qzconv: " << partial << ": cannot read: " << std::strerror(errno) << '\n';
        return false;
    }
    earlier_.take(reportText);
    warnDropped(path_, earlier_, 0, err);
    size_t before = earlier_.dropped();
    earlier_.take(partialText);
    warnDropped(partial, earlier_, before, err);
    if (!partialText.empty()) {
        auto [folder, name] = splitPath(path_);
        std::string error;
        FolderHandle dir = openFolder(folder, error);
        struct stat st {};
        fstat(fd_, &st);
        TemporaryNames temps;
        // Nothing sets this flag, so a stop request does not reach the folding.
        std::atomic<bool> stop{false};
        OutputSettings settings{static_cast<mode_t>(st.st_mode & 0777), std::nullopt, true};
        WriteOutcome w = dir.isOpen() ? writeAtomically(dir.fd(), name, folded(reportText, partialText), settings,
                                                        temps, stop)
                                      : WriteOutcome{WriteResult::failed, error};
        if (w.result != WriteResult::written) {
            err << "qzconv: " << path_ << ": cannot take in the rows of " << partial << ": " << w.error << '\n';
            return false;
        }
    }
    // By now the old rows are in REPORT, so emptying loses none; a failure above returns with the
    // .partial still full.
    if (ftruncate(fd_, 0) != 0) {
        err << "qzconv: " << partial << ": cannot write the report: " << std::strerror(errno) << '\n';
        return false;
    }
    return true;
}

bool ReportFile::finish(bool whole, std::ostream& err)
{
    std::string partial = partialName(path_);
    if (!whole) {
        err << "qzconv: the rows of this run are in " << partial << "; a rerun takes them\n";
        return true;
    }
    // The rows are flushed to disk before the name changes, so that REPORT does not come to name a
    // file whose rows are still unwritten.
    if (fsync(fd_) != 0 || rename(partial.c_str(), path_.c_str()) != 0) {
        err << "qzconv: " << path_ << ": cannot write the report: " << std::strerror(errno) << '\n';
        return false;
    }
    return true;
}

ReportFile::~ReportFile() { close(fd_); }

}  // namespace qzconv
