// The run's schedule: the walk's folders are detected on the pool's threads,
// then named together, then converted; every document ends in finish.

#include "qzconv/archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include "qzconv/naming.h"
#include "qzconv/quoting.h"

namespace qzconv {

namespace {

// Detection looks at no more of a document than this.
constexpr size_t detectionPrefix = size_t{64} * 1024;

// Documents a task takes in turn. Each new output takes its folder's lock,
// so the threads are best spread over several folders at once: a folder's
// documents go to a few tasks, not to every thread.
constexpr size_t documentsPerTask = 50;

// Documents in flight for each thread: enough to keep the threads busy
// while the walk lists the next folder, few enough to keep memory flat.
constexpr size_t inFlightPerJob = 64;

std::string complaintLine(const qz::Complaint& k)
{
    std::string line = "  complaint: " + readableComplaint(k).text;
    // A place with either number above zero prints both; one with neither leaves the brackets out.
    if (k.row > 0 || k.page > 0)
        line += " (row " + std::to_string(k.row) + ", page " + std::to_string(k.page) + ")";
    return line;
}

qz::Kind kindOf(qz::Format format)
{
    switch (format) {
    case qz::Format::wp42: return qz::Kind::wp42;
    case qz::Format::wp50: return qz::Kind::wp50;
    case qz::Format::wp6: return qz::Kind::wp6;
    case qz::Format::ws: return qz::Kind::ws;
    }
    // Reached just by a value outside the enumeration. With no default case above, a compiler can
    // warn when a new format is not mapped here.
    return qz::Kind::unsupported;
}

}  // namespace

DocRecord recordOf(const FileEntry& file, const Sorting& s)
{
    DocRecord r;
    r.input = file.path;
    // A document that could not be read has no detected kind, so its format stays empty and finish
    // leaves out the bracketed part.
    r.format = s.error.empty() ? std::string(qz::kindName(s.kind)) : std::string();
    r.detail = s.detail;
    r.named = file.named;
    return r;
}

// Eight jobs admit 8 * 64 = 512 documents at a time. Without a report file the report gets
// descriptor -1, and the index page exists only when both a preview and an output folder are asked
// for.
ArchiveRun::ArchiveRun(const Config& config, ConversionSettings settings, RunInputs inputs,
                       const ReportFile* reportFile, std::ostream& out, std::ostream& err, std::optional<size_t> total,
                       std::atomic<bool>& stop)
    : c_(config),
      settings_(std::move(settings)),
      inputs_(std::move(inputs)),
      earlier_(reportFile != nullptr ? &reportFile->earlier() : nullptr),
      report_(reportFile != nullptr ? reportFile->fd() : -1),
      out_(out),
      console_(err, total.has_value(), total.value_or(0)),
      stop_(stop),
      outputMode_(creationMode()),
      outTerminal_(isatty(STDOUT_FILENO) == 1),
      errTerminal_(isatty(STDERR_FILENO) == 1),
      index_(config.preview && config.outDir ? std::make_optional<IndexPage>(*config.outDir) : std::nullopt),
      admission_(static_cast<size_t>(config.jobs) * inFlightPerJob),
      pool_(config.jobs)
{
}

int ArchiveRun::execute()
{
    WalkHandlers handlers{
        [this](Folder&& f) { onFolder(std::move(f)); },
        [this](const std::string& path, const std::string& why) {
            DocRecord r;
            r.input = path;
            r.status = DocStatus::failed;
            r.error = why;
            // Paths the walk reports by itself go straight to finish. They were not admitted, so
            // nothing is released for them.
            finish(r, {});
        },
        [this](const std::string& path, const std::string& why) {
            if (c_.verbose)
                console_.message(shownName(path, errTerminal_) + ": passed over: " + why);
        },
        [this] { return stop_.load(); },
        [this](const std::string& path, const std::string& why) {
            DocRecord r;
            r.input = path;
            r.status = DocStatus::skipped;
            r.error = why;
            finish(r, {});
        },
        [this](const std::string& path, const std::string& what) {
            DocRecord r;
            r.input = path;
            r.status = DocStatus::notADocument;
            r.detail = what;
            finish(r, {});
        }};
    Walker walker(c_.recursive, c_.outDir.has_value(), handlers, c_.base, c_.follow);
    walker.walk(c_.inputs, c_.listedFrom);
    // The walk returns while tasks may still be queued or running. Waiting here comes before the
    // console stops and before the index, the report and the tally are read, since the tasks still
    // add to all of them.
    pool_.wait();
    console_.stop();
    if (index_ && !stop_.load())
        writeIndex();
    bool reported = report_.finish();
    bool interrupted = stop_.load();
    if (!c_.quiet && !c_.list)
        console_.message(summaryLine(tally_) + (interrupted ? " (interrupted)" : ""));
    if (!reported) {
        console_.message("qzconv: " + c_.reportFile.value_or("") + ": cannot write the report");
        // A report that cannot be written outranks the tally: the status is 2 even if every
        // document converted, but an interrupted run still gives 130.
        return interrupted ? 130 : 2;
    }
    return exitStatus(tally_, c_.strict, interrupted);
}

void ArchiveRun::onFolder(Folder&& folder)
{
    // An empty folder has to leave here: it would get no detection task, and so nothing would ever
    // name it.
    if (stop_.load() || folder.files.empty())
        return;
    // The whole folder is admitted at once. nameFolder and its conversion tasks must between them
    // release exactly this many, on every path, or the places stay taken for later folders.
    admission_.admit(folder.files.size());
    auto job = std::make_shared<FolderJob>(std::move(folder));
    // With the format given by the user no document is opened for detection; the folder goes to
    // naming as a single task.
    if (settings_.format) {
        for (Sorting& s : job->sorted)
            s.kind = kindOf(*settings_.format);
        pool_.submit([this, job] { nameFolder(job); });
        return;
    }
    size_t n = job->folder.files.size();
    for (size_t first = 0; first < n; first += documentsPerTask)
        pool_.submit([this, job, first, n] {
            size_t last = std::min(n, first + documentsPerTask);
            for (size_t i = first; i < last; ++i)
                detectOne(*job, i);
            // fetch_sub returns the count before the subtraction, so just the task that takes it
            // to zero sees its own size. With 120 files the tasks hold 50, 50 and 20; if the 20
            // finish last, they find 20 and name the folder. Naming thus starts after every entry
            // of sorted is written.
            if (job->pending.fetch_sub(last - first) == last - first)
                nameFolder(job);
        });
}

// Tasks work on separate indexes of sorted, so no lock is needed here.
void ArchiveRun::detectOne(FolderJob& job, size_t i)
{
    const FileEntry& file = job.folder.files[i];
    Sorting& s = job.sorted[i];
    // The entry stays as it was made; listOne and nameFolder look at duplicateOf before they look
    // at the sorting.
    if (!file.duplicateOf.empty())
        return;
    InputFile head = readInput(file.path, detectionPrefix);
    if (!head.ok) {
        s.error = head.error;
        return;
    }
    qz::Detection d = qz::detect(head.bytes, file.name);
    s.kind = d.kind;
    s.detail = std::move(d.detail);
    s.status = head.status;
}

void ArchiveRun::listOne(const FileEntry& file, const Sorting& s)
{
    std::string path = shownName(file.path, outTerminal_);
    // Folders are listed from several threads, and the lock keeps a line whole. It is taken per
    // line, so lines of different folders may mix.
    std::lock_guard lock(mutex_);
    char end = c_.nullSeparated ? '\0' : '\n';
    if (!file.duplicateOf.empty())
        out_ << "duplicate\t" << shownName(file.duplicateOf, outTerminal_) << '\t' << path << end;
    else if (s.error.empty())
        out_ << qz::kindName(s.kind) << '\t' << s.detail << '\t' << path << end;
    else
        out_ << "unreadable\t" << s.error << '\t' << path << end;
}

void ArchiveRun::nameFolder(const std::shared_ptr<FolderJob>& job)
{
    const std::vector<FileEntry>& files = job->folder.files;
    // Listing ends here, before any output folder is opened. These documents do not pass through
    // finish, so they are not in the tally or the report.
    if (c_.list) {
        for (size_t i = 0; i < files.size(); ++i)
            listOne(files[i], job->sorted[i]);
        admission_.release(files.size());
        return;
    }
    std::vector<size_t> convertible;
    std::vector<std::string> names;
    for (size_t i = 0; i < files.size(); ++i) {
        const Sorting& s = job->sorted[i];
        if (!files[i].duplicateOf.empty()) {
            DocRecord r;
            r.input = files[i].path;
            r.status = DocStatus::duplicate;
            r.duplicateOf = files[i].duplicateOf;
            finish(r, {});
            admission_.release(1);
        } else if (s.error.empty() && qz::formatFor(s.kind)) {
            // The two vectors grow together: names[k] belongs to files[convertible[k]]. If files 1
            // and 3 of four can be converted, convertible is {1, 3} and k = 1 leads back to file
            // 3.
            convertible.push_back(i);
            names.push_back(files[i].name);
        } else {
            DocRecord r = recordOf(files[i], s);
            r.status = s.error.empty() ? statusOfKind(s.kind) : DocStatus::failed;
            r.error = s.error;
            finish(r, {});
            admission_.release(1);
        }
    }
    // A folder with nothing to convert does not get as far as openOutputFolder. Its documents have
    // all been finished and released above.
    if (convertible.empty())
        return;
    std::string error;
    openOutputFolder(*job, error);
    // All names of the folder are settled in one call before any conversion starts, so they do not
    // depend on which task runs first. An empty name marks a clash.
    std::vector<std::string> outNames = outputNames(names);
    std::vector<std::pair<size_t, std::string>> work;
    for (size_t k = 0; k < convertible.size(); ++k) {
        size_t i = convertible[k];
        if (job->out.isOpen() && !outNames[k].empty()) {
            work.emplace_back(i, std::move(outNames[k]));
            continue;
        }
        DocRecord r = recordOf(files[i], job->sorted[i]);
        // A folder that did not open fails all its documents with the same error; in an open one,
        // just those without a name are refused.
        r.status = job->out.isOpen() ? DocStatus::refused : DocStatus::failed;
        r.error = job->out.isOpen() ? "another input of the run has the same output name" : error;
        finish(r, {});
        admission_.release(1);
    }
    for (size_t first = 0; first < work.size(); first += documentsPerTask) {
        size_t last = std::min(work.size(), first + documentsPerTask);
        std::vector<std::pair<size_t, std::string>> part(work.begin() + static_cast<ptrdiff_t>(first),
                                                         work.begin() + static_cast<ptrdiff_t>(last));
        // The task owns its part and shares the job, which keeps the folder's entries alive after
        // this method returns.
        pool_.submit([this, job, part = std::move(part)] {
            for (const auto& [i, name] : part)
                convertOne(*job, i, name);
            // The places come back together once the whole part is converted, not one by one.
            admission_.release(part.size());
        });
    }
}

// Called from the walk's handlers and from pool tasks alike. Every call counts in the tally, the
// report and the progress; what is printed depends on the verbose and quiet settings.
void ArchiveRun::finish(const DocRecord& r, const std::vector<qz::Complaint>& complaints)
{
    {
        // The lock covers the tally alone and is gone before the report and console are written
        // to.
        std::lock_guard lock(mutex_);
        tally_.add(r.status, r.named);
    }
    report_.add(r);
    if (index_)
        index_->add(r);
    console_.documentDone(r.bytesIn, r.status == DocStatus::failed);
    if (c_.verbose) {
        std::string line = shownName(r.input, errTerminal_) + ": " + std::string(statusName(r.status));
        if (!r.format.empty())
            line += " (" + r.format + (r.detail.empty() ? "" : " " + r.detail) + ")";
        // A failed document shows no output name, even if its record holds one.
        if (r.output && r.status != DocStatus::failed)
            line += " -> " + shownName(*r.output, errTerminal_);
        if (r.duplicateOf)
            line += " (another name of " + shownName(*r.duplicateOf, errTerminal_) + ")";
        if (!r.error.empty())
            line += ": " + r.error;
        console_.message(line);
        // Single complaints appear only in verbose runs; otherwise a noticed document gets one
        // line with its reason.
        for (const qz::Complaint& k : complaints)
            console_.message(complaintLine(k));
    } else if (noticed(r.status, r.named, c_.quiet)) {
        std::string why = r.status == DocStatus::suspect && r.words ? keptText(*r.words) : r.error;
        console_.message("qzconv: " + shownName(r.input, errTerminal_) + ": " + statusReason(r.status, r.detail, why));
    }
}

}  // namespace qzconv
