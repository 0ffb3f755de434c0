#include "qzconv/archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "qzconv/checksum.h"
#include "qzconv/input.h"
#include "qzconv/json.h"
#include "qzconv/naming.h"
#include "qzconv/previous.h"
#include "qzview/render.h"

namespace qzconv {

namespace {

// Detection looks at no more of a document than this.
constexpr size_t detectionPrefix = size_t{64} * 1024;

// Documents up to this size are read whole before they are converted.
constexpr size_t wholeReadLimit = 1 << 20;

// Documents a task takes in turn. Each new output takes its folder's lock,
// so the threads are best spread over several folders at once: a folder's
// documents go to a few tasks, not to every thread.
constexpr size_t documentsPerTask = 50;

// Documents in flight for each thread: enough to keep the threads busy
// while the walk lists the next folder, few enough to keep memory flat.
constexpr size_t inFlightPerJob = 64;

mode_t creationMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string complaintLine(const qz::Complaint& k)
{
    std::string line = "  complaint: " + k.text;
    if (k.row > 0 || k.page > 0)
        line += " (row " + std::to_string(k.row) + ", page " + std::to_string(k.page) + ")";
    return line;
}

// Takes a conversion's complaints into its record; false, the record
// failed, when the conversion failed.
bool takeResult(DocRecord& r, const qz::Result& result)
{
    r.complaintCount = result.complaintCount;
    r.firstComplaints.clear();
    for (size_t k = 0; k < result.complaints.size() && k < maxReportedComplaints; ++k)
        r.firstComplaints.push_back({result.complaints[k].text, result.complaints[k].row, result.complaints[k].page});
    if (result.status != qz::Status::failed)
        return true;
    r.status = DocStatus::failed;
    r.error = result.error;
    return false;
}

// Sets the record's status from how the output of a conversion that
// finished as `converted` was written; false when the run is being
// interrupted and the document is not reported.
bool settle(DocRecord& r, const WriteOutcome& w, qz::Status converted)
{
    switch (w.result) {
    case WriteResult::written:
        r.status = converted == qz::Status::converted ? DocStatus::converted : DocStatus::convertedWithComplaints;
        break;
    case WriteResult::exists: r.status = DocStatus::exists; break;
    case WriteResult::failed:
        r.status = DocStatus::failed;
        r.error = w.error;
        break;
    case WriteResult::stopped: return false;
    }
    return true;
}

DocRecord recordOf(const FileEntry& file, const Sorting& s)
{
    DocRecord r;
    r.input = file.path;
    r.format = s.error.empty() ? std::string(qz::kindName(s.kind)) : std::string();
    r.detail = s.detail;
    return r;
}

qz::Kind kindOf(qz::Format format)
{
    switch (format) {
    case qz::Format::wp42: return qz::Kind::wp42;
    case qz::Format::wp50: return qz::Kind::wp50;
    case qz::Format::ws: return qz::Kind::ws;
    }
    return qz::Kind::unsupported;
}

// The status of a document that is reported, not converted.
DocStatus statusOfKind(qz::Kind kind)
{
    return kind == qz::Kind::encrypted ? DocStatus::encrypted : DocStatus::unsupported;
}

}  // namespace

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
            finish(r, {});
        },
        [this](const std::string& path, const std::string& why) {
            if (c_.verbose)
                console_.message(path + ": passed over: " + why);
        },
        [this] { return stop_.load(); }};
    Walker walker(c_.recursive, c_.outDir.has_value(), handlers, c_.base);
    walker.walk(c_.inputs);
    pool_.wait();
    console_.stop();
    if (index_ && !stop_.load())
        writeIndex();
    bool reported = report_.finish();
    bool interrupted = stop_.load();
    if (!c_.quiet && !c_.list)
        console_.message(summaryLine(tally_) + (interrupted ? " (interrupted)" : ""));
    if (!reported) {
        console_.message("qzconv: cannot write the report " + c_.reportFile.value_or(""));
        return interrupted ? 130 : 2;
    }
    return exitStatus(tally_, c_.strict, interrupted);
}

void ArchiveRun::onFolder(Folder&& folder)
{
    if (stop_.load() || folder.files.empty())
        return;
    admission_.admit(folder.files.size());
    auto job = std::make_shared<FolderJob>(std::move(folder));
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
            if (job->pending.fetch_sub(last - first) == last - first)
                nameFolder(job);
        });
}

void ArchiveRun::detectOne(FolderJob& job, size_t i)
{
    const FileEntry& file = job.folder.files[i];
    Sorting& s = job.sorted[i];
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
    std::lock_guard lock(mutex_);
    char end = c_.nullSeparated ? '\0' : '\n';
    if (s.error.empty())
        out_ << qz::kindName(s.kind) << '\t' << s.detail << '\t' << file.path << end;
    else
        out_ << "unreadable\t" << s.error << '\t' << file.path << end;
}

void ArchiveRun::nameFolder(const std::shared_ptr<FolderJob>& job)
{
    const std::vector<FileEntry>& files = job->folder.files;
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
        if (s.error.empty() && qz::formatFor(s.kind)) {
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
    if (convertible.empty())
        return;
    std::string error;
    if (c_.outDir) {
        job->outPath = joinPath(*c_.outDir, job->folder.mirror);
        job->out = makeFolders(*c_.outDir, job->folder.mirror, error);
    } else {
        job->out = openFolder(job->folder.path, error);
    }
    if (job->out.isOpen())
        job->outReal = realPathOf("/proc/self/fd/" + std::to_string(job->out.fd()));
    std::vector<std::string> outNames = outputNames(names);
    std::vector<std::pair<size_t, std::string>> work;
    for (size_t k = 0; k < convertible.size(); ++k) {
        size_t i = convertible[k];
        if (job->out.isOpen() && !outNames[k].empty()) {
            work.emplace_back(i, std::move(outNames[k]));
            continue;
        }
        DocRecord r = recordOf(files[i], job->sorted[i]);
        r.status = job->out.isOpen() ? DocStatus::refused : DocStatus::failed;
        r.error = job->out.isOpen() ? "another input of the run has the same output name" : error;
        finish(r, {});
        admission_.release(1);
    }
    for (size_t first = 0; first < work.size(); first += documentsPerTask) {
        size_t last = std::min(work.size(), first + documentsPerTask);
        std::vector<std::pair<size_t, std::string>> part(work.begin() + static_cast<ptrdiff_t>(first),
                                                         work.begin() + static_cast<ptrdiff_t>(last));
        pool_.submit([this, job, part = std::move(part)] {
            for (const auto& [i, name] : part)
                convertOne(*job, i, name);
            admission_.release(part.size());
        });
    }
}

std::string ArchiveRun::outputPath(const FolderJob& job, const FileEntry& file, const std::string& name) const
{
    if (c_.outDir)
        return joinPath(job.outPath, name);
    size_t slash = file.path.rfind('/');
    return slash == std::string::npos ? name : file.path.substr(0, slash + 1) + name;
}

void ArchiveRun::convertOne(FolderJob& job, size_t i, const std::string& name)
{
    const Sorting& sorting = job.sorted[i];
    if (stop_.load())
        return;
    auto start = std::chrono::steady_clock::now();
    const FileEntry& file = job.folder.files[i];
    DocRecord r = recordOf(file, sorting);
    r.output = outputPath(job, file, name);
    qz::Result result;
    bool done = true;
    struct stat in {};
    if (sorting.status)
        in = *sorting.status;
    else if (stat(file.path.c_str(), &in) != 0)
        in.st_mode = 0;
    bool update = false;
    // What stands in the output's place is looked at first, so that a rerun
    // passes over the documents it converted before.
    if (!outputBlocked(job, name, in, r, update)) {
        if (!S_ISREG(in.st_mode)) {
            r.status = DocStatus::failed;
            r.error = "cannot be read any more";
        } else {
            r.bytesIn = static_cast<uint64_t>(in.st_size);
            r.mtimeInNs = mtimeNs(in);
            qz::Format format = *qz::formatFor(sorting.kind);
            bool replace = c_.force || update;
            if (streamed(in)) {
                done = streamOutput(job, file, name, r, result, format, in, replace);
            } else {
                result = convertDocument(file.path, format, in);
                done = writeOutput(job, file, name, r, result, in, replace);
            }
            if (update && (r.status == DocStatus::converted || r.status == DocStatus::convertedWithComplaints))
                r.status = DocStatus::updated;
        }
    }
    if (c_.checksums)
        addChecksums(job, file, name, r);
    r.milliseconds = millisecondsSince(start);
    if (done)
        finish(r, result.complaints);
}

void ArchiveRun::addChecksums(const FolderJob& job, const FileEntry& file, const std::string& name,
                              DocRecord& r) const
{
    r.sha256In = sha256OfFile(AT_FDCWD, file.path);
    if (r.status != DocStatus::failed && r.status != DocStatus::refused)
        r.sha256Out = sha256OfFile(job.out.fd(), name);
}

qz::Result ArchiveRun::convertDocument(const std::string& path, qz::Format format, const struct stat& in) const
{
    qz::Options options = withDeadline(settings_.options, c_.timeoutSeconds);
    auto size = static_cast<size_t>(in.st_size);
    // A large document is read by the library through its buffer, so that it
    // is not held twice; a small one is read here in one go, which takes
    // fewer calls to the system.
    if (size > wholeReadLimit)
        return qz::convertFile(path, format, options);
    InputFile bytes = readKnownInput(path, size);
    if (!bytes.ok) {
        qz::Result failed;
        failed.error = "can't read " + path + ": " + bytes.error;
        return failed;
    }
    return qz::convert(bytes.bytes, format, options);
}

bool ArchiveRun::outputBlocked(const FolderJob& job, const std::string& name, const struct stat& input, DocRecord& r,
                               bool& update)
{
    Standing standing = whatStandsAt({job.out.fd(), job.outReal, name}, input.st_dev, input.st_ino, inputs_);
    if (standing.occupant == Occupant::input) {
        r.status = DocStatus::refused;
        r.error = standing.why;
        return true;
    }
    if (standing.occupant == Occupant::earlierFile && !c_.force) {
        std::string key;
        appendJsonString(key, r.input);
        const KnownRow* known = earlier_ != nullptr ? earlier_->find(key) : nullptr;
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
        if (known != nullptr)
            r.previous = known->row;
        struct stat page {};
        if (c_.preview && fstatat(job.out.fd(), (name + ".html").c_str(), &page, AT_SYMLINK_NOFOLLOW) == 0)
            r.preview = *r.output + ".html";
        return true;
    }
    return false;
}

void ArchiveRun::writePreview(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r,
                              const std::string& document, const struct stat& input, bool replace)
{
    std::string pageName = name + ".html";
    Standing standing = whatStandsAt({job.out.fd(), job.outReal, pageName}, input.st_dev, input.st_ino, inputs_);
    if (standing.occupant == Occupant::input) {
        r.error = "preview refused: " + standing.why;
        return;
    }
    if (standing.occupant == Occupant::earlierFile && !replace) {
        r.preview = *r.output + ".html";
        return;
    }
    qzview::Rendering page = qzview::renderHtml(document, file.name);
    if (!page.ok) {
        r.error = "no preview: " + page.message;
        return;
    }
    OutputSettings settings{outputMode_, input.st_mtim, replace};
    WriteOutcome w = writeAtomically(job.out.fd(), pageName, page.output, settings, temps_, stop_);
    if (w.result == WriteResult::written || w.result == WriteResult::exists)
        r.preview = *r.output + ".html";
    else if (w.result == WriteResult::failed)
        r.error = "no preview: " + w.error;
}

void ArchiveRun::writeIndex()
{
    std::string path = joinPath(*c_.outDir, "index.html");
    if (inputs_.isInputPath(path)) {
        console_.message("qzconv: " + path + " is an input of the run; no index written");
        return;
    }
    OutputSettings settings{outputMode_, std::nullopt, c_.force};
    WriteOutcome w = index_->finish(summaryLine(tally_), settings, temps_, stop_);
    if (w.result == WriteResult::exists && !c_.quiet)
        console_.message("qzconv: " + path + " exists already; --force replaces it");
    else if (w.result == WriteResult::failed)
        console_.message("qzconv: cannot write " + path + ": " + w.error);
}

bool ArchiveRun::streamed(const struct stat& input) const
{
    return !c_.preview && static_cast<uint64_t>(input.st_size) > wholeReadLimit;
}

bool ArchiveRun::writeOutput(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r,
                             const qz::Result& result, const struct stat& input, bool replace)
{
    if (!takeResult(r, result))
        return true;
    OutputSettings out{outputMode_, input.st_mtim, replace};
    WriteOutcome w = writeAtomically(job.out.fd(), name, result.output, out, temps_, stop_);
    if (w.result == WriteResult::written)
        r.bytesOut = result.output.size();
    bool done = settle(r, w, result.status);
    if (w.result == WriteResult::written && c_.preview)
        writePreview(job, file, name, r, result.output, input, replace);
    return done;
}

bool ArchiveRun::streamOutput(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r,
                              qz::Result& result, qz::Format format, const struct stat& input, bool replace)
{
    qz::Options options = withDeadline(settings_.options, c_.timeoutSeconds);
    bool converted = false;
    uint64_t written = 0;
    auto content = [&](int fd) {
        result = qz::convertFileTo(file.path, format, fd, options);
        converted = true;
        struct stat st {};
        if (result.status == qz::Status::failed || fstat(fd, &st) != 0)
            return false;
        written = static_cast<uint64_t>(st.st_size);
        return true;
    };
    OutputSettings out{outputMode_, input.st_mtim, replace};
    WriteOutcome w = writeAtomically(job.out.fd(), name, content, out, temps_, stop_);
    if (converted && !takeResult(r, result))
        return true;
    if (w.result == WriteResult::written)
        r.bytesOut = written;
    return settle(r, w, result.status);
}

void ArchiveRun::finish(const DocRecord& r, const std::vector<qz::Complaint>& complaints)
{
    {
        std::lock_guard lock(mutex_);
        tally_.add(r.status);
    }
    report_.add(r);
    if (index_)
        index_->add(r);
    console_.documentDone(r.bytesIn, r.status == DocStatus::failed);
    if (c_.verbose) {
        std::string line = r.input + ": " + std::string(statusName(r.status));
        if (!r.format.empty())
            line += " (" + r.format + (r.detail.empty() ? "" : " " + r.detail) + ")";
        if (r.output && r.status != DocStatus::failed)
            line += " -> " + *r.output;
        if (!r.error.empty())
            line += ": " + r.error;
        console_.message(line);
        for (const qz::Complaint& k : complaints)
            console_.message(complaintLine(k));
    } else if (!c_.quiet && (r.status == DocStatus::failed || r.status == DocStatus::refused)) {
        console_.message("qzconv: " + r.input + ": " + std::string(statusName(r.status)) + ": " + r.error);
    }
}

}  // namespace qzconv
