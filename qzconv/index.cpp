/*
 * Builds the HTML index of a run in two phases. As documents finish, each record is turned into
 * one table row and appended to a temporary stream, while a count per status and a row count grow
 * under the same mutex. The closing step takes that mutex too, makes the chart and the heading
 * from the counts, and gives the atomic writer a callback that sends head, stored rows and tail in
 * that order. The callback can run twice, so nothing in it may use up its source.
 */
#include "qzconv/index.h"

#include <algorithm>
#include <filesystem>

#include "qzconv/index_look.h"
#include "text/html.h"

namespace qzconv {

namespace {

// The table's columns: a button in the heading of each that sorts.
constexpr const char* tableHead =
    "<table id=\"documents\">\n<thead><tr><th><button type=\"button\">document</button></th>"
    "<th><button type=\"button\">format</button></th><th><button type=\"button\">status</button></th>"
    "<th data-type=\"number\"><button type=\"button\">complaints</button></th>"
    "<th data-type=\"number\"><button type=\"button\">words kept</button></th>"
    "<th>output</th><th>preview</th></tr></thead>\n<tbody>\n";

std::string pageHead(const std::string& summary)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>Converted documents</title>\n<style>\n" +
           std::string(indexStyle()) + "</style>\n</head>\n<body>\n<h1>Converted documents</h1>\n<p>" +
           qz::htmlText(summary) + "</p>\n";
}

// A bar for each status the run met, its length by its share of the
// documents, and a box that shows or hides its rows.
std::string statusChart(const std::array<size_t, statusCount>& counts)
{
    size_t most = *std::max_element(counts.begin(), counts.end());
    std::string chart = "<ul class=\"chart\" aria-label=\"documents by status\">\n";
    for (const StatusFacts& f : statusTable) {
        size_t n = counts[static_cast<size_t>(f.status)];
        // Skipping the empty statuses also keeps the division below from meeting zero: where n is
        // above 0, the largest count is too.
        if (n == 0)
            continue;
        std::string name(f.name);
        // With counts 300, 40 and 1 the tenths are 120, 16 and 0, and the last is raised to 1,
        // giving 12.0em, 1.6em and 0.1em.
        size_t tenths = std::max<size_t>(1, n * 120 / most);  // of an em; the longest bar is 12em
        // The name is at once the box's value, which the script matches with the rows'
        // data-status, and a CSS class, so it must hold no space or HTML special character.
        chart += "<li><label><input type=\"checkbox\" value=\"" + name + "\" checked> " + name +
                 "</label> <span class=\"bar " + name + "\" style=\"width:" + std::to_string(tenths / 10) + "." +
                 std::to_string(tenths % 10) + "em\"></span> " + std::to_string(n) + "</li>\n";
    }
    return chart + "</ul>\n";
}

constexpr const char* pageTail = "</tbody>\n</table>\n";

std::string link(const std::string& path, const std::string& from)
{
    std::string rel = relativeTo(path, from);
    return "<a href=\"" + hrefOf(rel) + "\">" + qz::htmlText(rel) + "</a>";
}

std::string complaintsCell(const DocRecord& r)
{
    std::string cell = std::to_string(r.complaintCount);
    for (const ReportedComplaint& k : r.firstComplaints)
        cell += "<br>" + qz::htmlText(k.text) + " (row " + std::to_string(k.row) + ", page " + std::to_string(k.page) + ")";
    if (!r.error.empty())
        cell += "<br>" + qz::htmlText(r.error);
    return cell;
}

// The self-check's words: how many of the input's the output kept, and its
// share (what the column sorts by); empty for a document without a check.
std::string wordsCell(const DocRecord& r)
{
    // The script reads the empty data-value as -1, so documents without a check sort below a share
    // of 0.0.
    if (!r.words)
        return "<td class=\"n\" data-value=\"\"></td>";
    const WordCheck& w = *r.words;
    // Division rounds down, so 2999 words of 3000 give 999 and show as 99.9, not 100.0; an input
    // without words counts as fully kept.
    size_t tenths = w.in == 0 ? 1000 : w.kept * 1000 / w.in;  // of a per cent
    std::string share = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return "<td class=\"n\" data-value=\"" + share + "\" title=\"words in " + std::to_string(w.in) + ", out " +
           std::to_string(w.out) + "\">" + std::to_string(w.kept) + " of " + std::to_string(w.in) + " (" + share +
           " %)</td>";
}

std::string rowOf(const DocRecord& r, const std::string& outDir)
{
    std::string status(statusName(r.status));
    std::string row = "<tr data-status=\"" + status + "\"><td>" + link(r.input, outDir) +
                      "</td><td>" + qz::htmlText(r.format + (r.detail.empty() ? "" : " " + r.detail)) + "</td><td>" +
                      status + "</td><td class=\"n\" data-value=\"" + std::to_string(r.complaintCount) + "\">" +
                      complaintsCell(r) + "</td>" + wordsCell(r) + "<td>";
    // A cell without a link is still written, because the script finds a column by its position in
    // the row.
    if (r.output && factsOf(r.status).output != Output::none)
        row += link(*r.output, outDir);
    row += "</td><td>";
    if (r.preview)
        row += link(*r.preview, outDir);
    return row + "</td></tr>\n";
}

bool copyRows(FILE* rows, int fd)
{
    // Rewinding on each call lets the rows be sent again when writeAtomically has to start over
    // with a named file; the flush comes first so that a failed write of buffered rows is noticed.
    if (std::fflush(rows) != 0 || std::fseek(rows, 0, SEEK_SET) != 0)
        return false;
    char block[1 << 16];
    size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, rows)) > 0)
        if (!writeAll(fd, std::string_view(block, n)))
            return false;
    return std::ferror(rows) == 0;
}

}  // namespace

std::string hrefOf(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        // As a signed char, a byte from 0x80 up would be negative and b >> 4 would index outside
        // hex; unsigned, 0xC3 becomes %C3.
        auto b = static_cast<unsigned char>(c);
        // A colon is encoded too, so a file called a:b is not read as a link with the scheme a.
        bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                     b == '.' || b == '_' || b == '~' || b == '/';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        }
    }
    return out;
}

std::string relativeTo(const std::string& to, const std::string& from)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = fs::absolute(to, ec).lexically_normal();
    fs::path base = fs::absolute(from, ec).lexically_normal();
    // The work is on the path text alone: symbolic links are not resolved. From /data/out,
    // /data/in/a.ws becomes ../in/a.ws.
    return target.lexically_proximate(base).string();
}

IndexPage::IndexPage(std::string outDir) : outDir_(std::move(outDir)), rows_(std::tmpfile()) {}

IndexPage::~IndexPage()
{
    if (rows_ != nullptr)
        std::fclose(rows_);
}

void IndexPage::add(const DocRecord& record)
{
    // The row is formatted before the lock is taken, so threads wait for one another only over the
    // counters and the append.
    std::string row = rowOf(record, outDir_);
    std::lock_guard lock(mutex_);
    ++counts_[static_cast<size_t>(record.status)];
    ++rowCount_;
    if (rows_ != nullptr)
        std::fwrite(row.data(), 1, row.size(), rows_);
}

WriteOutcome IndexPage::finish(const std::string& summary, const OutputSettings& settings, TemporaryNames& temps,
                               const std::atomic<bool>& stop)
{
    std::lock_guard lock(mutex_);
    // tmpfile gives null when it fails; add then still counts but stores nothing, and the failure
    // is reported here.
    if (rows_ == nullptr)
        return {WriteResult::failed, "cannot keep the index's rows"};
    std::string error;
    FolderHandle folder = makeFolders(outDir_, "", error);
    if (!folder.isOpen())
        return {WriteResult::failed, error};
    std::string head = pageHead(summary) + statusChart(counts_) + "<p><span id=\"shown\">" +
                       std::to_string(rowCount_) + "</span> of " + std::to_string(rowCount_) +
                       " documents shown.</p>\n" + tableHead;
    std::string tail = std::string(pageTail) + "<script>\n" + std::string(indexScript()) + "</script>\n</body>\n</html>\n";
    auto content = [&](int fd) { return writeAll(fd, head) && copyRows(rows_, fd) && writeAll(fd, tail); };
    return writeAtomically(folder.fd(), "index.html", content, settings, temps, stop);
}

}  // namespace qzconv
