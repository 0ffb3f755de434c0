#pragma once
// The run over files and folders: the walk hands over one folder at a time;
// its documents are detected on the pool's threads, then named together,
// then converted, each written whole or not at all and reported.

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <qz/convert.h>

#include "qzconv/config.h"
#include "qzconv/index.h"
#include "qzconv/input.h"
#include "qzconv/inputs.h"
#include "qzconv/output.h"
#include "qzconv/pool.h"
#include "qzconv/progress.h"
#include "qzconv/report.h"
#include "qzconv/reportfile.h"
#include "qzconv/settings.h"
#include "qzconv/status.h"
#include "qzconv/walk.h"

namespace qzconv {

// What detection made of one file of a folder.
struct Sorting {
    qz::Kind kind = qz::Kind::unsupported;
    std::string detail;
    std::string error;  // the file could not be read
    std::optional<struct stat> status;  // the file as detection found it
};

// A document's record as detection left it.
DocRecord recordOf(const FileEntry& file, const Sorting& s);

struct FolderJob {
    explicit FolderJob(Folder f) : folder(std::move(f)), sorted(folder.files.size()), pending(folder.files.size()) {}
    Folder folder;
    std::vector<Sorting> sorted;
    std::atomic<size_t> pending;  // detections still to finish
    FolderHandle out;             // the output folder, once named
    std::string outPath;          // its path as the report shows it; empty beside each input
    std::string outReal;          // its real path
};

// Everything a run shares between its threads.
class ArchiveRun {
public:
    // With total (the documents to come), a progress line is drawn; with a
    // report file, each document's row goes to it.
    ArchiveRun(const Config& config, ConversionSettings settings, RunInputs inputs, const ReportFile* reportFile,
               std::ostream& out, std::ostream& err, std::optional<size_t> total, std::atomic<bool>& stop);
    // Walks the inputs and converts them; returns the exit status.
    int execute();

private:
    void onFolder(Folder&& folder);
    void detectOne(FolderJob& job, size_t i);
    void nameFolder(const std::shared_ptr<FolderJob>& job);
    void convertOne(FolderJob& job, size_t i, const std::string& name);
    // Converts the document at path into the descriptor fd. bytes is set
    // to the document's bytes where they were read whole (into `read`),
    // else left empty.
    qz::Result convertDocument(const std::string& path, qz::Format format, const struct stat& in, int fd,
                               std::string& read, std::string_view& bytes) const;
    // The self-check of a converted document into the record, for the
    // input's bytes (none for a document too large to be read whole) and
    // the output document.
    void checkWords(DocRecord& r, std::string_view bytes, qz::Format format, std::string_view document) const;
    // Whether an earlier file or an input stands where the output would go;
    // sets the record's status if so. An earlier output of an input that
    // changed since does not block: update is set, and it is replaced.
    bool outputBlocked(const FolderJob& job, const FileEntry& file, const std::string& name, const struct stat& input,
                       DocRecord& r, bool& update);
    // Converts the document at file straight into its output's temporary
    // file, gives it its name (replacing what stands there, with replace)
    // and sets the record's status (result the conversion's); false when the
    // run is being interrupted and the document is not reported.
    bool convertInto(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r,
                     qz::Result& result, qz::Format format, const struct stat& input, bool replace);
    // Writes the output's web page beside it (--preview), under the same
    // rules as the output.
    void writePreview(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r,
                      const std::string& document, const struct stat& input, bool replace);
    // The SHA-256 of the input and of the output where it stands (--checksums).
    void addChecksums(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r) const;
    void writeIndex();
    void finish(const DocRecord& record, const std::vector<qz::Complaint>& complaints);
    void listOne(const FileEntry& file, const Sorting& s);
    // Opens (or, with an output folder, makes) the folder the job's outputs
    // go into; error tells why when it cannot.
    void openOutputFolder(FolderJob& job, std::string& error) const;
    std::string outputPath(const FolderJob& job, const FileEntry& file, const std::string& name) const;

    const Config& c_;
    ConversionSettings settings_;
    RunInputs inputs_;
    const EarlierRows* earlier_;  // none without a report file
    Report report_;
    std::ostream& out_;
    Console console_;
    std::atomic<bool>& stop_;
    mode_t outputMode_;
    // Names going to a terminal are quoted (shownName).
    bool outTerminal_;
    bool errTerminal_;
    TemporaryNames temps_;
    std::mutex mutex_;  // the tally and the listing
    Tally tally_;
    std::optional<IndexPage> index_;
    Admission admission_;
    WorkPool pool_;
};

}  // namespace qzconv
