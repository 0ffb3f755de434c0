/*
 * Turns a DocRecord into one line of JSON and appends it to the report's descriptor. jsonLine
 * builds the text from left to right through the append helpers, which share one output string and
 * rely on its opening brace to place the commas. Report::add builds the line before it takes the
 * lock, so threads hold each other up only for the write itself. A failed write is remembered in
 * failed_, which later adds do not clear and finish reads at the end.
 */
#include "qzconv/report.h"

#include <unistd.h>

#include <cmath>

#include "qzconv/output.h"
#include "qzconv/version.h"
#include "text/json.h"

namespace qzconv {

namespace {

void appendField(std::string& out, std::string_view key)
{
    // A lone "{" has size 1, so the first key gets no comma and each later one does; out must
    // therefore start with the brace.
    if (out.size() > 1)
        out += ',';
    qz::appendJsonString(out, key);
    out += ':';
}

void appendString(std::string& out, std::string_view key, std::string_view value)
{
    appendField(out, key);
    qz::appendJsonString(out, value);
}

void appendOptional(std::string& out, std::string_view key, const std::optional<std::string>& value)
{
    appendField(out, key);
    if (value)
        qz::appendJsonString(out, *value);
    else
        out += "null";
}

void appendNumber(std::string& out, std::string_view key, uint64_t value)
{
    appendField(out, key);
    out += std::to_string(value);
}

void appendComplaints(std::string& out, const std::vector<ReportedComplaint>& complaints)
{
    appendField(out, "first_complaints");
    out += '[';
    for (size_t i = 0; i < complaints.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"text\":";
        qz::appendJsonString(out, complaints[i].text);
        out += ",\"row\":" + std::to_string(complaints[i].row);
        out += ",\"page\":" + std::to_string(complaints[i].page);
        if (complaints[i].code)
            out += ",\"code\":" + std::to_string(*complaints[i].code);
        out += '}';
    }
    out += ']';
}

// Milliseconds with three decimals, written without the locale.
std::string millisecondsText(double ms)
{
    // For example 5.0071 becomes 5007, split into 5 and 7, and the padding makes "5.007"; a
    // negative time counts as 0.
    auto micro = static_cast<uint64_t>(std::llround(std::max(ms, 0.0) * 1000.0));
    std::string fraction = std::to_string(micro % 1000);
    return std::to_string(micro / 1000) + "." + std::string(3 - fraction.size(), '0') + fraction;
}

}  // namespace

ReportedComplaint readableComplaint(const qz::Complaint& complaint)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    ReportedComplaint r{{}, complaint.row, complaint.page, std::nullopt};
    for (char c : complaint.text) {
        // Where char is signed, a byte from 0x80 up would be negative and index hex outside its
        // digits.
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            r.text += c;
            continue;
        }
        r.text += std::string("0x") + hex[b >> 4] + hex[b & 0xF];
        // Only the first such byte is kept: the bytes "a", 0x1B, 0x9C give the text a0x1B0x9C and
        // the code 27.
        if (!r.code)
            r.code = b;
    }
    return r;
}

std::string jsonLine(const DocRecord& r)
{
    std::string out = "{";
    appendString(out, "input", r.input);
    // A missing output is written as null; the other optional fields of the record drop their key
    // instead.
    appendOptional(out, "output", r.output);
    if (r.preview)
        appendOptional(out, "preview", r.preview);
    appendString(out, "format", r.format);
    appendString(out, "detail", r.detail);
    appendString(out, "status", statusName(r.status));
    appendNumber(out, "complaints", r.complaintCount);
    appendComplaints(out, r.firstComplaints);
    appendNumber(out, "bytes_in", r.bytesIn);
    appendNumber(out, "bytes_out", r.bytesOut);
    if (r.words) {
        appendNumber(out, "words_in", r.words->in);
        appendNumber(out, "words_out", r.words->out);
        appendNumber(out, "words_kept", r.words->kept);
    }
    appendField(out, "ms");
    out += millisecondsText(r.milliseconds);
    if (!r.error.empty())
        appendString(out, "error", r.error);
    if (r.duplicateOf)
        appendOptional(out, "duplicate_of", r.duplicateOf);
    appendString(out, "version", version);
    if (r.mtimeInNs) {
        appendField(out, "mtime_in_ns");
        out += std::to_string(*r.mtimeInNs);
    }
    if (r.sha256In)
        appendString(out, "sha256_in", *r.sha256In);
    if (r.sha256Out)
        appendString(out, "sha256_out", *r.sha256Out);
    if (r.previous) {
        appendField(out, "previous");
        // Goes in unquoted, since it is a JSON object already; a line break in it would split the
        // record over two lines.
        out += *r.previous;
    }
    out += '}';
    return out;
}

void Report::add(const DocRecord& record)
{
    if (fd_ < 0)
        return;
    std::string line = jsonLine(record);
    line += '\n';
    // Each line goes to the file in one write of its own: a run killed at
    // any moment leaves whole lines, and at most the last one cut short
    // where the disk filled.
    std::lock_guard lock(mutex_);
    if (!writeAll(fd_, line))
        failed_ = true;
}

bool Report::finish()
{
    std::lock_guard lock(mutex_);
    return !failed_;
}

}  // namespace qzconv
