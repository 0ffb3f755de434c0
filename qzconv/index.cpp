#include "qzconv/index.h"

#include <filesystem>

#include "qzconv/json.h"

namespace qzconv {

namespace {

constexpr const char* pageHead =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Converted documents</title>\n"
    "<style>\nbody { font-family: sans-serif; margin: 1em; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { border: 1px solid #bbb; padding: 2px 6px; text-align: left; vertical-align: top; }\n"
    ".failed, .refused, .suspect { color: #a00; }\n.converted-with-complaints { color: #850; }\n"
    ".encrypted, .unsupported, .exists { color: #666; }\n</style>\n</head>\n<body>\n"
    "<h1>Converted documents</h1>\n";
constexpr const char* tableHead =
    "<table>\n<thead><tr><th>document</th><th>format</th><th>status</th><th>complaints</th>"
    "<th>output</th><th>preview</th></tr></thead>\n<tbody>\n";
constexpr const char* pageTail = "</tbody>\n</table>\n</body>\n</html>\n";

std::string link(const std::string& path, const std::string& from)
{
    std::string rel = relativeTo(path, from);
    return "<a href=\"" + hrefOf(rel) + "\">" + htmlText(rel) + "</a>";
}

std::string complaintsCell(const DocRecord& r)
{
    std::string cell = std::to_string(r.complaintCount);
    for (const ReportedComplaint& k : r.firstComplaints)
        cell += "<br>" + htmlText(k.text) + " (row " + std::to_string(k.row) + ", page " + std::to_string(k.page) + ")";
    if (!r.error.empty())
        cell += "<br>" + htmlText(r.error);
    return cell;
}

std::string rowOf(const DocRecord& r, const std::string& outDir)
{
    std::string status(statusName(r.status));
    std::string row = "<tr class=\"" + status + "\"><td>" + link(r.input, outDir) + "</td><td>" +
                      htmlText(r.format + (r.detail.empty() ? "" : " " + r.detail)) + "</td><td>" + status +
                      "</td><td>" + complaintsCell(r) + "</td><td>";
    if (r.output && factsOf(r.status).output != Output::none)
        row += link(*r.output, outDir);
    row += "</td><td>";
    if (r.preview)
        row += link(*r.preview, outDir);
    return row + "</td></tr>\n";
}

bool copyRows(FILE* rows, int fd)
{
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

std::string htmlText(std::string_view s)
{
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        size_t n = utf8SequenceLength(s.substr(i));
        char c = s[i];
        if (n == 0)
            out += "\xEF\xBF\xBD";
        else if (n > 1)
            out.append(s.substr(i, n));
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
        i += n > 0 ? n : 1;
    }
    return out;
}

std::string hrefOf(std::string_view path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        auto b = static_cast<unsigned char>(c);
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
    std::string row = rowOf(record, outDir_);
    std::lock_guard lock(mutex_);
    if (rows_ != nullptr)
        std::fwrite(row.data(), 1, row.size(), rows_);
}

WriteOutcome IndexPage::finish(const std::string& summary, const OutputSettings& settings, TemporaryNames& temps,
                               const std::atomic<bool>& stop)
{
    std::lock_guard lock(mutex_);
    if (rows_ == nullptr)
        return {WriteResult::failed, "cannot keep the index's rows"};
    std::string error;
    FolderHandle folder = makeFolders(outDir_, "", error);
    if (!folder.isOpen())
        return {WriteResult::failed, error};
    std::string head = std::string(pageHead) + "<p>" + htmlText(summary) + "</p>\n" + tableHead;
    auto content = [&](int fd) { return writeAll(fd, head) && copyRows(rows_, fd) && writeAll(fd, pageTail); };
    return writeAtomically(folder.fd(), "index.html", content, settings, temps, stop);
}

}  // namespace qzconv
