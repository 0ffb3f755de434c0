#pragma once
// The report file of a run. Rows are appended, one write each, to
// REPORT.partial as the documents finish, so that a run killed at any moment
// leaves every finished row; the file is renamed to REPORT when the run ends
// whole. Before the run, the rows of the earlier runs are read: REPORT's,
// then those of a REPORT.partial a killed run left (the later ones), and the
// latter are folded into REPORT first, so that a second killed run loses
// none of them either. The .partial is locked for the run, so that two runs
// never write one report.

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "qzconv/inputs.h"
#include "qzconv/previous.h"

namespace qzconv {

class ReportFile {
public:
    // Opens the report at path (neither it nor its .partial may be an
    // input of the run); a message on err and nothing when it cannot.
    static std::unique_ptr<ReportFile> open(const std::string& path, const RunInputs& inputs, std::ostream& err);
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // What the earlier runs reported.
    const EarlierRows& earlier() const { return earlier_; }
    // The descriptor rows are appended to.
    int fd() const { return fd_; }
    // Ends the report: with whole (the run was not interrupted), the
    // .partial becomes REPORT. False, with a message, when that fails.
    bool finish(bool whole, std::ostream& err);

private:
    ReportFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    bool takeEarlier(std::ostream& err);

    std::string path_;
    int fd_;
    EarlierRows earlier_;
};

// The name of the file a report's rows are appended to while its run goes on.
std::string partialName(const std::string& report);

}  // namespace qzconv
