// The web pages of a run with --preview: one beside each output, and the
// index page of the output folder.

#include "qzconv/archive.h"

#include "qzconv/quoting.h"
#include "qzview/render.h"

namespace qzconv {

// Renders the converted document as a page beside its output. A refusal or failure goes into
// r.error only, leaving r.status as it was, and r.preview is set when a page stands under that
// name. r.output must already be set.
void ArchiveRun::writePreview(const FolderJob& job, const FileEntry& file, const std::string& name, DocRecord& r,
                              const std::string& document, const struct stat& input, bool replace)
{
    std::string pageName = name + ".html";
    Standing standing = whatStandsAt({job.out.fd(), job.outReal, pageName}, input.st_dev, input.st_ino, inputs_);
    if (standing.occupant == Occupant::input) {
        r.error = "preview refused: " + standing.why;
        return;
    }
    // A page from an earlier run is reported as this document's preview without rendering again.
    if (standing.occupant == Occupant::earlierFile && !replace) {
        r.preview = *r.output + ".html";
        return;
    }
    qzview::Rendering page = qzview::renderHtml(document, file.name);
    if (!page.ok) {
        r.error = "no preview: " + page.message;
        return;
    }
    // The page takes its input's modification time and permission bits, the latter limited by the
    // creation mode.
    OutputSettings settings{modeFor(outputMode_, input.st_mode), input.st_mtim, replace};
    WriteOutcome w = writeAtomically(job.out.fd(), pageName, page.output, settings, temps_, stop_);
    // The name may be taken between the check above and this write; exists then counts as a page
    // being there. A stopped write records neither page nor error.
    if (w.result == WriteResult::written || w.result == WriteResult::exists)
        r.preview = *r.output + ".html";
    else if (w.result == WriteResult::failed)
        r.error = "no preview: " + w.error;
}

// Needs c_.outDir and index_ to be set, and belongs after the documents are done, since the
// summary is taken from tally_ here.
void ArchiveRun::writeIndex()
{
    std::string path = joinPath(*c_.outDir, "index.html");
    // Checked before the write because --force would otherwise let the index replace an input.
    if (inputs_.isInputPath(path)) {
        console_.message("qzconv: " + shownName(path, errTerminal_) + " is an input of the run; no index written");
        return;
    }
    OutputSettings settings{outputMode_, std::nullopt, c_.force};
    // An interrupted write gives the result stopped, which passes without a message.
    WriteOutcome w = index_->finish(summaryLine(tally_), settings, temps_, stop_);
    if (w.result == WriteResult::exists && !c_.quiet)
        console_.message("qzconv: " + shownName(path, errTerminal_) + " exists already; --force replaces it");
    else if (w.result == WriteResult::failed)
        console_.message("qzconv: " + shownName(path, errTerminal_) + ": cannot write: " + w.error);
}

}  // namespace qzconv
