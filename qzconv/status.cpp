/*
 * Answers what a status means for the run by looking it up in one table, so that wording, notices
 * and exit codes stay in step. factsOf takes the row at the status's own number, so the rows must
 * stand in the order of the DocStatus enumerators. Tally::add collects the counts that summaryLine
 * and exitStatus read afterwards, and the skipped total also relies on which statuses come after
 * failed.
 */
#include "qzconv/status.h"

namespace qzconv {

// Named documents fail unless an output stands for them; walked ones only
// when they failed; --strict fails every document that is not cleanly
// converted (or left alone, or a second name) and is a document at all.
const std::array<StatusFacts, statusCount> statusTable{{
    {DocStatus::converted, "converted", Output::written, Notice::none, "converted", "converted", {false, false, false}},
    {DocStatus::convertedWithComplaints, "converted-with-complaints", Output::written, Notice::none,
     "with complaints", "with complaints", {false, false, true}},
    {DocStatus::suspect, "suspect", Output::written, Notice::unlessQuiet, "suspect", "suspect", {false, false, true}},
    {DocStatus::updated, "updated", Output::written, Notice::none, "updated", "updated", {false, false, false}},
    {DocStatus::exists, "exists", Output::kept, Notice::none, "existing", "existing", {false, false, false}},
    {DocStatus::failed, "failed", Output::none, Notice::always, "failed", "failed", {true, true, true}},
    {DocStatus::refused, "refused", Output::none, Notice::always, "refused", "refused", {true, false, true}},
    {DocStatus::encrypted, "encrypted", Output::none, Notice::unlessQuiet, "encrypted", "encrypted", {true, false, true}},
    {DocStatus::unsupported, "unsupported", Output::none, Notice::unlessQuiet, "unsupported", "unsupported", {true, false, true}},
    {DocStatus::notADocument, "not-a-document", Output::none, Notice::none, "not a document", "not documents", {true, false, false}},
    {DocStatus::skipped, "skipped", Output::none, Notice::none, "link not followed", "links not followed", {true, false, false}},
    {DocStatus::duplicate, "duplicate", Output::kept, Notice::none, "duplicate", "duplicates", {false, false, false}},
}};

const StatusFacts& factsOf(DocStatus status) { return statusTable[static_cast<size_t>(status)]; }

std::string_view statusName(DocStatus status) { return factsOf(status).name; }

bool noticed(DocStatus status, bool named, bool quiet)
{
    const StatusFacts& f = factsOf(status);
    // Comes before the quiet test, so a named image gets its line even under quiet, while the same
    // image found by a walk passes in silence.
    if (named && f.fails.named)
        return true;
    return f.walked == Notice::always || (f.walked == Notice::unlessQuiet && !quiet);
}

DocStatus statusOfKind(qz::Kind kind)
{
    switch (kind) {
    case qz::Kind::encrypted: return DocStatus::encrypted;
    case qz::Kind::quazel:
    case qz::Kind::notADocument: return DocStatus::notADocument;
    // Any kind without a case of its own lands here, one added to qz::Kind later included.
    default: return DocStatus::unsupported;
    }
}

std::string statusReason(DocStatus status, std::string_view detail, std::string_view why)
{
    std::string seen = detail.empty() ? std::string() : " (" + std::string(detail) + ")";
    // These three leave why unused; the other statuses leave detail unused.
    switch (status) {
    case DocStatus::notADocument: return "not a WordPerfect or WordStar document" + seen;
    case DocStatus::encrypted: return "encrypted document" + seen;
    case DocStatus::unsupported: return "unsupported document" + seen;
    default: break;
    }
    std::string line(statusName(status));
    return why.empty() ? line : line + ": " + std::string(why);
}

void Tally::add(DocStatus status, bool named)
{
    ++counts[static_cast<size_t>(status)];
    // The counts do not tell named documents from walked ones, so this is kept apart: a refused
    // document that was named gives exit status 2, a walked one only under strict.
    if (named && factsOf(status).fails.named)
        ++namedFailures;
}

size_t Tally::skipped() const
{
    // exists stands before failed in the enumeration and is added by hand; the loop takes refused
    // and all after it. With 2 existing, 1 refused and 3 duplicates the sum is 6.
    size_t n = of(DocStatus::exists);
    for (size_t i = static_cast<size_t>(DocStatus::refused); i < statusCount; ++i)
        n += counts[i];
    return n;
}

std::string summaryLine(const Tally& tally)
{
    auto count = [&tally](DocStatus s) {
        size_t n = tally.of(s);
        return std::to_string(n) + " " + std::string(n == 1 ? factsOf(s).one : factsOf(s).many);
    };
    std::string line = count(DocStatus::converted);
    if (tally.of(DocStatus::updated) > 0)
        line += ", " + count(DocStatus::updated);
    line += ", " + count(DocStatus::convertedWithComplaints) + ", " + count(DocStatus::suspect) + ", " +
            count(DocStatus::failed) + ", " + std::to_string(tally.skipped()) + " skipped";
    std::string parts;
    for (const StatusFacts& f : statusTable) {
        // Must pick the same statuses as Tally::skipped, or the parts would not add up to the
        // total before them: 2 existing and 1 image read "3 skipped (2 existing, 1 not a
        // document)".
        bool isSkipped = f.status == DocStatus::exists || f.status >= DocStatus::refused;
        if (isSkipped && tally.of(f.status) > 0)
            parts += (parts.empty() ? "" : ", ") + count(f.status);
    }
    return parts.empty() ? line : line + " (" + parts + ")";
}

int exitStatus(const Tally& tally, bool strict, bool interrupted)
{
    // 130 is the shell's value for an end by SIGINT (128 + 2); it takes precedence over failures.
    if (interrupted)
        return 130;
    if (tally.namedFailures > 0)
        return 2;
    // Without strict, failed is the one row that counts here; strict adds rows such as suspect.
    for (const StatusFacts& f : statusTable)
        if (tally.of(f.status) > 0 && (f.fails.walked || (strict && f.fails.strict)))
            return 2;
    return 0;
}

}  // namespace qzconv
