#pragma once
// What became of one document of a run, and how a run's documents add up to
// its summary line and its exit status. One table says, for each status,
// whether an output stands for the document, whether a line goes to
// standard error, how the summary counts it and when it fails the run.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <qz/convert.h>

namespace qzconv {

enum class DocStatus {
    converted,               // written without complaints
    convertedWithComplaints, // written; the converter complained
    suspect,                 // written, but its text kept fewer of the input's words than it should
    updated,                 // converted again, its input having changed since its output was written
    exists,                  // its output is there already (no --force)
    failed,                  // could not be read, converted or written
    refused,                 // its output would replace or lead to an input
    encrypted,               // a password-protected document
    unsupported,             // a document of a kind we do not convert (WordPerfect 6, PDF, ...)
    notADocument,            // an image, an archive, an empty file, a Quazel document
    skipped,                 // a link the walk does not follow
    duplicate,               // a second name of a file converted under its first
};
inline constexpr size_t statusCount = 12;

// What stands for the document once the run is over.
enum class Output { written, kept, none };

// Whether the document gets a line on standard error: never (with -v it
// does), unless -q silences it, or always.
enum class Notice { none, unlessQuiet, always };

// When a document of the status makes the run's exit status 2: named on the
// command line (or standard input), found by walking a folder, and under
// --strict (named or walked).
struct Fails {
    bool named;
    bool walked;
    bool strict;
};

struct StatusFacts {
    DocStatus status;
    std::string_view name;     // as the report writes it
    Output output;
    Notice walked;             // the line for a document found by a walk
    std::string_view one, many;  // the summary's words for one of them and for others
    Fails fails;
};

extern const std::array<StatusFacts, statusCount> statusTable;

const StatusFacts& factsOf(DocStatus status);
// The status as the report writes it ("converted-with-complaints", ...).
std::string_view statusName(DocStatus status);
// Whether a line goes to standard error for the document by default: one
// named always gets one when it is not converted.
bool noticed(DocStatus status, bool named, bool quiet);

// The status of a document that is reported, not converted. A Quazel
// document (an earlier output, often) is not one to convert.
DocStatus statusOfKind(qz::Kind kind);

// The line standard error gets for a document, after "qzconv: NAME: ":
// "not a WordPerfect or WordStar document (PNG image)", "encrypted document
// (5.1, password-protected)", "failed: WHY", ...; detail is what detection
// saw, why the error or, for suspect, the words kept.
std::string statusReason(DocStatus status, std::string_view detail, std::string_view why);

// The documents of a run counted by status.
struct Tally {
    std::array<size_t, statusCount> counts{};
    size_t namedFailures = 0;  // named documents whose status fails a named one

    void add(DocStatus status, bool named = false);
    size_t of(DocStatus status) const { return counts[static_cast<size_t>(status)]; }
    // The documents that have no output of this run: exists and the statuses
    // after failed in the table.
    size_t skipped() const;
};

// "N converted, M with complaints, S suspect, K failed, X skipped (a exist,
// b not documents, ...)"; each document is counted once, "U updated" follows
// the converted where there are any.
std::string summaryLine(const Tally& tally);

// The run's exit status: 0 when nothing failed, 2 when a document failed as
// the table says, 130 when the run was interrupted.
int exitStatus(const Tally& tally, bool strict, bool interrupted);

}  // namespace qzconv
