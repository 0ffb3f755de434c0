#pragma once
// The index page of a run with -o and --preview: index.html in the output
// folder lists every document with its format, status and complaints, and
// links to the original, the output and its preview; a chart of the
// statuses heads it, and the table sorts by a column and shows only the
// statuses chosen. Its rows are kept in an
// anonymous temporary file as documents finish, so that a large run holds
// none of them in memory; the page is written whole at the end.

#include <array>
#include <cstdio>
#include <mutex>
#include <string>

#include "qzconv/output.h"
#include "qzconv/report.h"

namespace qzconv {

class IndexPage {
public:
    // The page for the output folder outDir.
    explicit IndexPage(std::string outDir);
    ~IndexPage();
    IndexPage(const IndexPage&) = delete;
    IndexPage& operator=(const IndexPage&) = delete;

    void add(const DocRecord& record);
    // Writes outDir/index.html (replacing one only with replace).
    WriteOutcome finish(const std::string& summary, const OutputSettings& settings, TemporaryNames& temps,
                        const std::atomic<bool>& stop);

private:
    std::string outDir_;
    std::mutex mutex_;
    FILE* rows_;
    std::array<size_t, statusCount> counts_{};  // the documents of each status
    size_t rowCount_ = 0;
};

// A path as a relative link: each byte but letters, digits, "-._~/" as %XX.
std::string hrefOf(std::string_view path);
// The path `to` (as the run names it) relative to the folder `from`.
std::string relativeTo(const std::string& to, const std::string& from);

}  // namespace qzconv
