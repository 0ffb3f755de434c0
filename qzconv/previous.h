#pragma once
// What a rerun knows of its documents: the rows an earlier run with the same
// report file wrote (read back from the report and from the REPORT.partial a
// killed run left behind), and what a rerun does with a document whose
// output stands already.
//
// Rows are kept as the JSON text they were written as, never parsed into
// values and written again: a name's bytes that are not UTF-8 stand in the
// report as lone surrogates (\udcXX), which JSON libraries refuse, and every
// field an earlier row had, whichever version of qzconv wrote it, is carried
// over as it was.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qzconv {

// A member of a JSON object: its key and its value, each as written
// (the key with its quotes).
struct JsonMember {
    std::string_view key;
    std::string_view value;
};

// The members of the JSON object that is the whole of text (white space
// around it allowed); none when text is not one whole object.
std::optional<std::vector<JsonMember>> membersOf(std::string_view text);

// The input as a conversion found it: its size and modification time.
struct Recorded {
    uint64_t bytes = 0;
    int64_t mtimeNs = 0;
};

// What is known of one document: the row carried as `previous` in its next
// `exists` row, and the input as its output was written from it.
struct KnownRow {
    std::string row;                    // a JSON object, without "input" and "previous"
    std::optional<Recorded> recorded;   // none where no output is known to come from it
};

// The modification time of a file status, in nanoseconds since the epoch.
int64_t mtimeNs(const struct stat& st);

// The rows of earlier reports, by input.
class EarlierRows {
public:
    // Takes the rows of a report's text (later rows of an input replace
    // earlier ones). A line that is not a whole row is dropped and counted;
    // lastLineTorn tells whether the text's last line was one, cut short.
    void take(std::string_view text);
    // The row of the input, whose path is written in JSON as inputJson.
    const KnownRow* find(const std::string& inputJson) const;
    size_t dropped() const { return dropped_; }
    bool lastLineTorn() const { return torn_; }

private:
    std::unordered_map<std::string, KnownRow> rows_;
    size_t dropped_ = 0;
    bool torn_ = false;
};

// The JSON string of the "input" member of a row, as written; empty when
// the line is not a row.
std::string inputOfRow(std::string_view line);

// What a rerun does with a document whose output stands already, when
// --force is not given.
enum class Rerun {
    keep,        // the input is as it was converted: the output is left alone
    update,      // the input changed since: converted again
    keepEdited,  // the input changed, but the output is newer than it (edited by hand): left alone
};

// Decides from what the earlier row recorded of the input, where it did,
// else from the times alone (an output keeps its input's modification
// time, so an input newer than its output changed since).
Rerun rerunOf(const std::optional<Recorded>& recorded, const struct stat& input, const struct stat& output);

}  // namespace qzconv
