#pragma once
// Converting one document into a Quazel document, in the running process:
// the bytes or the path of a WordPerfect 4.2/5.0 or WordStar document in,
// the Quazel bytes, the complaints and a status out. Each call runs on fresh
// state, writes no file of its own (convert and convertFile keep everything
// in memory; convertTo and convertFileTo write the document to the caller's
// descriptor) and throws nothing, so calls may run on several threads at once.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <qz/format.h>

namespace qz {

// unsupported: a document of a kind not converted (WordPerfect for
// Macintosh, PDF, ...);
// notADocument: no document at all (an image, an archive, an empty file).
enum class Kind { wp42, wp50, wp6, ws, quazel, encrypted, unsupported, notADocument };
struct Detection {
    Kind kind = Kind::unsupported;
    std::string detail;  // e.g. "4.2", "5.1", "WordStar 5+ header", "PNG image", "empty file"
};
// "wp42" "wp50" "wp6" "ws" "quazel" "encrypted" "unsupported" "not-a-document"
std::string_view kindName(Kind kind);
// The suffix of fileName only breaks ties.
Detection detect(std::string_view bytes, std::string_view fileName = {});
// The same for the file at path, from as many of its first bytes as detect
// looks at (a megabyte); a file that cannot be read is unsupported, with
// the reason in the detail.
Detection detectFile(const std::string& path);
// The format a detected document is converted as; none for the kinds that
// are reported, not converted (quazel, encrypted, unsupported,
// notADocument).
std::optional<Format> formatFor(Kind kind);
struct Options {
    int margin = 10;            // perfconv -m
    bool wholeLines = false;    // perfconv -t
    bool summary = false;       // perfconv -s
    bool smallScripts = false;  // starconv -s (plain mode) or the third argument (trick mode)
    // A file whose prefix names another WordPerfect (6 or later, for
    // Macintosh) fails, as perfconv refuses it; with this set it is read
    // as 5.0 all the same (qzconv --format wp50).
    bool otherWordPerfectAs50 = false;
    std::optional<std::string> trickMacros;  // starconv -t: the trick macro file's bytes
    // Checked as the input is read; past it the conversion stops, failed, error "timed out".
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // How many complaints Result::complaints keeps (the first ones); a
    // damaged document can draw one from every few bytes. All are counted.
    std::size_t complaintsKept = 1000;
    // convertTo and convertFileTo only: an input up to this many bytes keeps
    // the groups' streams in memory, a larger one (or a file of unknown
    // size) in unnamed temporary files that vanish when closed, so that a
    // large document's text is not held twice in fresh memory.
    std::size_t groupsInMemoryUpTo = std::size_t{1} << 20;
    // The most bytes the document may have: a conversion whose output would
    // pass it stops, failed, error "output past its limit of N bytes", and
    // never writes more. None: 1 GiB or 1,000 times the input's size,
    // whichever is larger, which no real document reaches. However large
    // the document, a conversion holds no more than a few megabytes of it
    // in memory (convert and convertFile: besides Result::output).
    std::optional<std::uint64_t> maxOutput;
};
struct Complaint { std::string text; int row = 0; int page = 0; };
enum class Status { converted, convertedWithComplaints, failed };
struct Result {
    Status status = Status::failed;
    std::string output;  // byte for byte what perfconv/starconv write for these bytes and options; empty when failed
    std::vector<Complaint> complaints;
    std::string error;   // the fatal error's text when failed
    std::size_t complaintCount = 0;  // all complaints, also those past Options::complaintsKept
};
// Format::wp42 and Format::wp50 both run perfconv, which tells the two apart
// by the first byte and refuses other WordPerfect versions as the program
// does. A complaint names its row and page
// where it has them, else 0. A file that cannot be opened or read fails; one
// that cannot seek (a pipe, a device) is read as it comes, never copied, and
// fails where the conversion would have to go back in it.
// Neither throws; each call runs on fresh state, touches no file but the one it reads, so calls run on threads.
Result convert(std::string_view bytes, Format format, const Options& options = {});
Result convertFile(const std::string& path, Format format, const Options& options = {});
// The same, the document written to the open descriptor fd from where it
// stands (fd stays open and the caller's), Result::output left empty. When
// the conversion fails, fd may have received the start of the document.
Result convertTo(std::string_view bytes, Format format, int fd, const Options& options = {});
Result convertFileTo(const std::string& path, Format format, int fd, const Options& options = {});
}  // namespace qz
