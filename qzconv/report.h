#pragma once
// The report of a run: one JSON object a line for each document (JSON
// Lines), written as the documents finish.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <qz/convert.h>

#include "qzconv/status.h"
#include "qzconv/words.h"

namespace qzconv {

struct ReportedComplaint {
    std::string text;
    int row = 0;
    int page = 0;
    std::optional<int> code;  // the code byte the complaint names, where it names one
};

// A converter's complaint made readable: a code byte its text holds raw (a
// control byte or one from 0x80 up) written as 0xDD, and kept as a number.
ReportedComplaint readableComplaint(const qz::Complaint& complaint);

// What the report says of one document.
struct DocRecord {
    std::string input;                  // the input's path as the run names it
    std::optional<std::string> output;  // the output's path, where the document has one
    std::optional<std::string> preview; // the preview page's path, with --preview
    std::string format;                 // wp42, wp50, wp6, ws, quazel, encrypted, unsupported, not-a-document
    std::string detail;                 // what detection saw ("5.1", ...)
    DocStatus status = DocStatus::failed;
    size_t complaintCount = 0;
    std::vector<ReportedComplaint> firstComplaints;  // at most maxReportedComplaints
    uint64_t bytesIn = 0;
    uint64_t bytesOut = 0;
    double milliseconds = 0;
    std::string error;  // why it failed, was refused or skipped
    // A second name of a file (a hard link): the input path of its first
    // name, whose line tells what became of the file.
    std::optional<std::string> duplicateOf;
    bool named = false; // named on the command line
    std::optional<WordCheck> words;  // the self-check of a converted document
    std::optional<int64_t> mtimeInNs;   // the input's modification time, where it was converted
    std::optional<std::string> sha256In;   // with --checksums
    std::optional<std::string> sha256Out;  // with --checksums, where the output stands
    std::optional<std::string> previous;   // for a document left alone: its earlier row, a JSON object
};

inline constexpr size_t maxReportedComplaints = 3;

// The record as one line of JSON, without the line end.
std::string jsonLine(const DocRecord& record);

// A report file open for the run; records from any thread, each line in
// one write, so that a run killed at any moment leaves only whole lines.
class Report {
public:
    // No file (-1): no report, and add does nothing.
    explicit Report(int fd) : fd_(fd) {}
    void add(const DocRecord& record);
    // False when a write failed.
    bool finish();

private:
    std::mutex mutex_;
    int fd_;
    bool failed_ = false;
};

}  // namespace qzconv
