#pragma once
// The report of a run: one JSON object a line for each document (JSON
// Lines), written as the documents finish.

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "qzconv/status.h"

namespace qzconv {

struct ReportedComplaint {
    std::string text;
    int row = 0;
    int page = 0;
};

// What the report says of one document.
struct DocRecord {
    std::string input;                  // the input's path as the run names it
    std::optional<std::string> output;  // the output's path, where the document has one
    std::optional<std::string> preview; // the preview page's path, with --preview
    std::string format;                 // wp42, wp50, ws, quazel, encrypted, unsupported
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
};

inline constexpr size_t maxReportedComplaints = 3;

// The record as one line of JSON, without the line end.
std::string jsonLine(const DocRecord& record);

// A report file open for the run; records from any thread.
class Report {
public:
    // No file: no report, and add does nothing.
    explicit Report(FILE* file) : file_(file) {}
    void add(const DocRecord& record);
    // Writes out what is gathered; false when a write failed.
    bool finish();

private:
    std::mutex mutex_;
    FILE* file_;
    bool failed_ = false;
};

}  // namespace qzconv
