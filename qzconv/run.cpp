/*
 * Drives a run from the parsed command line to the exit status, over files and folders or from
 * standard input to standard output. runArchive works on its own copy of the settings: it
 * completes the input list first, because the helpers that choose the thread count, look for
 * clashing folders and collect the inputs all read that list. Then it starts the signal thread,
 * opens the report and hands over to ArchiveRun. runStandardStreams spools, detects, converts into
 * a temporary file, checks the words and copies out, in that order, so that an early failure
 * leaves standard output untouched.
 */
#include "qzconv/run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "qzconv/archive.h"
#include "qzconv/filelist.h"
#include "qzconv/input.h"
#include "qzconv/naming.h"
#include "qzconv/output.h"
#include "qzconv/signals.h"
#include "qzconv/spool.h"

namespace qzconv {

namespace {

// The documents the walk will reach, for the progress line.
size_t countDocuments(const Config& c)
{
    size_t documents = 0;
    // The folder handler adds a whole list at once and the last two add one a call; the others do
    // nothing, so this walk only counts.
    WalkHandlers handlers{[&documents](Folder&& f) { documents += f.files.size(); },
                          [](const std::string&, const std::string&) {},
                          [](const std::string&, const std::string&) {},
                          [] { return false; },
                          [&documents](const std::string&, const std::string&) { ++documents; },
                          [&documents](const std::string&, const std::string&) { ++documents; }};
    Walker(c.recursive, c.outDir.has_value(), handlers, c.base, c.follow).walk(c.inputs, c.listedFrom);
    return documents;
}

// Gathers what the run reads, so that ReportFile::open can refuse to replace it. stat follows
// links, so a link counts as its target; arguments that cannot be looked up, and folders without
// recursion, are left out.
RunInputs runInputs(const Config& c, const ConversionSettings& settings)
{
    RunInputs inputs;
    for (const std::string& arg : c.inputs) {
        struct stat st {};
        if (stat(arg.c_str(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode))
            inputs.addFile(st);
        else if (S_ISDIR(st.st_mode) && c.recursive)
            inputs.addTree(arg);
    }
    if (settings.trickFile)
        inputs.addFile(*settings.trickFile);
    return inputs;
}

// The threads a run needs: no more than the documents named, where no
// folder is walked.
unsigned workersFor(const Config& c)
{
    size_t files = 0;
    for (const std::string& arg : c.inputs) {
        struct stat st {};
        if (stat(arg.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode) && c.recursive)
            return c.jobs;
        files += S_ISREG(st.st_mode) ? 1 : 0;
        if (files >= c.jobs)
            return c.jobs;
    }
    // With 8 jobs, 3 files need 3 threads, and no files still give 1; c.jobs must be at least 1
    // for the bounds to hold.
    return static_cast<unsigned>(std::clamp<size_t>(files, 1, c.jobs));
}

// With -o, two folders named on the command line must not mirror into one
// output folder (a/x and b/x both into DIR/x; the files named directly and
// a folder ending in "." both into DIR itself).
std::optional<std::string> mirrorClash(const Config& c)
{
    if (!c.outDir || c.base)
        return std::nullopt;
    struct Claim {
        std::string who;
        bool folder;
    };
    std::map<std::string, Claim> claims;
    for (const std::string& arg : c.inputs) {
        struct stat st {};
        if (stat(arg.c_str(), &st) != 0 || (S_ISDIR(st.st_mode) && !c.recursive))
            continue;
        bool folder = S_ISDIR(st.st_mode);
        std::string mirror = folder ? mirrorName(arg).value_or("") : std::string();
        Claim claim{folder ? arg : "the files named", folder};
        auto [it, fresh] = claims.emplace(mirror, claim);
        // Files named directly all claim the empty name and may share it; a clash needs a folder
        // on at least one side. With a/x and then b/x, the second finds x taken and the message
        // names b/x first.
        if (!fresh && (folder || it->second.folder))
            return claim.who + " and " + it->second.who + " would both write into " + joinPath(*c.outDir, mirror);
    }
    return std::nullopt;
}

// Copies the whole of the file fd, from its start, to out.
bool copyWhole(int fd, int out)
{
    // The offset stands where the writing left it; without the seek the copy would miss what comes
    // before.
    return lseek(fd, 0, SEEK_SET) == 0 && readBlocks(fd, [out](std::string_view block) { return writeAll(out, block); });
}

}  // namespace

int runArchive(const Config& config, std::ostream& out, std::ostream& err)
{
    Config c = config;
    std::string error;
    // Taken before the list is read, so that it marks the index where the list's names begin.
    c.listedFrom = c.inputs.size();
    if (c.filesFrom && !readFileList(*c.filesFrom, c.nullSeparated, c.inputs, error)) {
        err << "qzconv: " << *c.filesFrom << ": cannot read the file list: " << error << '\n';
        return 2;
    }
    c.jobs = workersFor(c);
    if (std::optional<std::string> clash = mirrorClash(c)) {
        err << "qzconv: " << *clash << '\n';
        return 1;
    }
    std::optional<ConversionSettings> settings = conversionSettings(c, err);
    if (!settings)
        return 1;
    std::atomic<bool> stop{false};
    // Made before ArchiveRun, since threads inherit the blocked signals from this one, and after
    // stop, which it refers to and which must outlive it.
    StopWatcher watcher(stop);
    RunInputs inputs = runInputs(c, *settings);
    std::unique_ptr<ReportFile> report;
    if (c.reportFile && !(report = ReportFile::open(*c.reportFile, inputs, err)))
        return 1;
    std::optional<size_t> total;
    if (!c.quiet && !c.verbose && !c.list && isatty(STDERR_FILENO) == 1)
        total = countDocuments(c);
    int status = 0;
    {
        // The block ends the run, destructor included, before the report is finished below.
        ArchiveRun run(c, std::move(*settings), std::move(inputs), report.get(), out, err, total, stop);
        status = run.execute();
    }
    // A stopped run keeps its .partial. A failure here turns only a status of 0 into 2; any other
    // status stands.
    if (report && !report->finish(!stop.load(), err) && status == 0)
        status = 2;
    return status;
}

int runStandardStreams(const Config& c, int in, int out, std::ostream& err)
{
    std::optional<ConversionSettings> settings = conversionSettings(c, err);
    if (!settings)
        return 1;
    // The clock starts before the reading, so slow input and the conversion share one time limit.
    qz::Options options = withDeadline(settings->options, c.timeoutSeconds);
    // Up to 1 MiB stays in memory; the input may be as large as the output limit, or 1 GiB where
    // none is set.
    Spooled input = spoolInput(in, {std::size_t{1} << 20, c.maxOutput.value_or(std::uint64_t{1} << 30), options.deadline});
    if (!input.ok) {
        err << "qzconv: cannot read standard input: " << input.error << '\n';
        return 2;
    }
    std::optional<qz::Format> format = settings->format;
    if (!format) {
        // For an input spooled to a file, bytes holds just the first 1 MiB, so detection sees no
        // more than that.
        qz::Detection d = qz::detect(input.bytes);
        format = qz::formatFor(d.kind);
        // Standard input is named: a document not converted is a failure.
        if (!format) {
            err << "qzconv: standard input: " << statusReason(statusOfKind(d.kind), d.detail, "") << '\n';
            return 2;
        }
    }
    // The document is made in a temporary file and copied out once whole, so
    // that a failure writes nothing to standard output.
    std::unique_ptr<std::FILE, Spooled::FileCloser> document(std::tmpfile());
    if (!document) {
        err << "qzconv: cannot make a temporary file: " << std::strerror(errno) << '\n';
        return 2;
    }
    int fd = fileno(document.get());
    std::optional<std::string> path = input.path();
    // A path exists only for spooled input, where converting from bytes would take in the head
    // alone.
    qz::Result r = path ? qz::convertFileTo(*path, *format, fd, options) : qz::convertTo(input.bytes, *format, fd, options);
    if (c.verbose)
        for (const qz::Complaint& k : r.complaints)
            err << "  complaint: " << readableComplaint(k).text << '\n';
    if (r.status == qz::Status::failed) {
        err << "qzconv: standard input: failed: " << r.error << '\n';
        return 2;
    }
    DocStatus status =
        r.status == qz::Status::converted ? DocStatus::converted : DocStatus::convertedWithComplaints;
    // As in a run over files, a document too large to be held whole is not
    // checked.
    if (c.selfCheck && !settings->options.trickMacros && !path) {
        std::optional<WordCheck> words = checkWords(input.bytes, *format, MappedFile(fd).bytes());
        if (words && words->suspect) {
            // A suspect document is still copied out below; its status goes on into the tally.
            status = DocStatus::suspect;
            if (!c.quiet)
                err << "qzconv: standard input: " << statusReason(status, "", keptText(*words)) << '\n';
        }
    }
    if (!copyWhole(fd, out)) {
        err << "qzconv: cannot write standard output: " << std::strerror(errno) << '\n';
        return 2;
    }
    Tally tally;
    tally.add(status, true);
    return exitStatus(tally, c.strict, false);
}

}  // namespace qzconv
