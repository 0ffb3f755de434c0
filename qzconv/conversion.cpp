// Converting one document and writing its output whole or not at all,
// straight into the output's temporary file: however large the output, a
// conversion holds no more than a few megabytes of it in memory.

#include "qzconv/archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>

#include "qzconv/checksum.h"
#include "qzconv/input.h"
#include "qzconv/previous.h"

namespace qzconv {

namespace {

// Documents up to this size are read whole before they are converted.
constexpr size_t wholeReadLimit = 1 << 20;

// Outputs up to this size are read back for the self-check.
constexpr uint64_t selfCheckLimit = uint64_t{64} << 20;

// Outputs up to this size get a web page with --preview: the page of a
// larger one would take many times its size in memory to render.
constexpr uint64_t previewLimit = uint64_t{32} << 20;

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a conversion's complaints into its record; false, the record
// failed, when the conversion failed.
bool takeResult(DocRecord& r, const qz::Result& result)
{
    r.complaintCount = result.complaintCount;
    r.firstComplaints.clear();
    for (size_t k = 0; k < result.complaints.size() && k < maxReportedComplaints; ++k)
        r.firstComplaints.push_back(readableComplaint(result.complaints[k]));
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
        if (r.words && r.words->suspect)
            r.status = DocStatus::suspect;
        else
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

// Reads back the document just written to fd, for its web page; none when it
// is too large to render, with the reason in why.
std::optional<std::string> readBack(int fd, uint64_t size, std::string& why)
{
    if (size > previewLimit) {
        why = "no preview: the output is larger than " + std::to_string(previewLimit >> 20) + " MB";
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    size_t have = 0;
    while (have < bytes.size()) {
        ssize_t n = pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = "no preview: cannot read the output back: " + std::string(n < 0 ? std::strerror(errno) : "cut short");
            return std::nullopt;
        }
        have += static_cast<size_t>(n);
    }
    return bytes;
}

}  // namespace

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
    if (!outputBlocked(job, file, name, in, r, update)) {
        if (!S_ISREG(in.st_mode)) {
            r.status = DocStatus::failed;
            r.error = "cannot be read any more";
        } else {
            r.bytesIn = static_cast<uint64_t>(in.st_size);
            r.mtimeInNs = mtimeNs(in);
            done = convertInto(job, file, name, r, result, *qz::formatFor(sorting.kind), in, c_.force || update);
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

qz::Result ArchiveRun::convertDocument(const std::string& path, qz::Format format, const struct stat& in, int fd,
                                       std::string& read, std::string_view& bytes) const
{
    qz::Options options = withDeadline(settings_.options, c_.timeoutSeconds);
    auto size = static_cast<size_t>(in.st_size);
    // A large document is read by the library through its buffer, so that it
    // is not held twice; a small one is read here in one go, which takes
    // fewer calls to the system.
    if (size > wholeReadLimit)
        return qz::convertFileTo(path, format, fd, options);
    qz::Result failed;
    InputFile whole = readKnownInput(path, size);
    if (!whole.ok) {
        failed.error = "can't read " + path + ": " + whole.error;
        return failed;
    }
    if (whole.bytes.size() != size) {
        failed.error = "input changed while it was read (" + std::to_string(size) + " bytes when looked at, " +
                       std::to_string(whole.bytes.size()) + " read)";
        return failed;
    }
    read = std::move(whole.bytes);
    bytes = read;
    return qz::convertTo(bytes, format, fd, options);
}

void ArchiveRun::checkWords(DocRecord& r, std::string_view bytes, qz::Format format, std::string_view document) const
{
    // A document above the size read whole is not checked: the check would
    // take about as long as its conversion.
    if (!c_.selfCheck || (bytes.empty() && r.bytesIn > 0))
        return;
    r.words = qzconv::checkWords(bytes, format, document);
    // Trick macros turn words into characters of another font on purpose.
    if (r.words && settings_.options.trickMacros)
        r.words->suspect = false;
}

bool ArchiveRun::convertInto(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r,
                             qz::Result& result, qz::Format format, const struct stat& input, bool replace)
{
    bool converted = false;
    uint64_t written = 0;
    std::optional<std::string> document;
    std::string previewError;
    auto fill = [&](int fd) {
        std::string read;
        std::string_view bytes;
        result = convertDocument(file.path, format, input, fd, read, bytes);
        converted = true;
        struct stat st {};
        if (result.status == qz::Status::failed || fstat(fd, &st) != 0)
            return false;
        written = static_cast<uint64_t>(st.st_size);
        if (c_.preview)
            document = readBack(fd, written, previewError);
        // The output is read back through its descriptor: in one read where
        // it is no larger than a preview, else mapped. One that grew past
        // selfCheckLimit from a document read whole is no real document's:
        // it is not read.
        if (document) {
            checkWords(r, bytes, format, *document);
        } else if (!bytes.empty() && written <= selfCheckLimit) {
            std::string why;
            std::optional<std::string> back = readBack(fd, written, why);
            checkWords(r, bytes, format, back ? std::string_view(*back) : MappedFile(fd).bytes());
        }
        return true;
    };
    // Memory running out while this document is read or checked fails this
    // document alone.
    auto content = [&](int fd) {
        try {
            return fill(fd);
        } catch (const std::bad_alloc&) {
            converted = true;
            result = qz::Result{};
            result.error = "out of memory";
            return false;
        }
    };
    OutputSettings out{modeFor(outputMode_, input.st_mode), input.st_mtim, replace};
    WriteOutcome w = writeAtomically(job.out.fd(), name, content, out, temps_, stop_);
    if (converted && !takeResult(r, result))
        return true;
    if (w.result == WriteResult::written)
        r.bytesOut = written;
    bool done = settle(r, w, result.status);
    if (w.result == WriteResult::written && c_.preview) {
        if (document)
            writePreview(job, file, name, r, *document, input, replace);
        else
            r.error = previewError;
    }
    return done;
}

}  // namespace qzconv
