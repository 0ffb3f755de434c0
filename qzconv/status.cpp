#include "qzconv/status.h"

namespace qzconv {

std::string_view statusName(DocStatus status)
{
    switch (status) {
    case DocStatus::converted: return "converted";
    case DocStatus::convertedWithComplaints: return "converted-with-complaints";
    case DocStatus::failed: return "failed";
    case DocStatus::refused: return "refused";
    case DocStatus::encrypted: return "encrypted";
    case DocStatus::unsupported: return "unsupported";
    case DocStatus::exists: return "exists";
    case DocStatus::skipped: return "skipped";
    case DocStatus::duplicate: return "duplicate";
    }
    return "failed";
}

size_t Tally::skipped() const
{
    return of(DocStatus::exists) + of(DocStatus::refused) + of(DocStatus::encrypted) + of(DocStatus::unsupported) +
           of(DocStatus::skipped) + of(DocStatus::duplicate);
}

std::string summaryLine(const Tally& tally)
{
    return std::to_string(tally.of(DocStatus::converted)) + " converted, " +
           std::to_string(tally.of(DocStatus::convertedWithComplaints)) + " with complaints, " +
           std::to_string(tally.of(DocStatus::failed)) + " failed, " + std::to_string(tally.skipped()) + " skipped";
}

int exitStatus(const Tally& tally, bool strict, bool interrupted)
{
    if (interrupted)
        return 130;
    if (tally.of(DocStatus::failed) > 0)
        return 2;
    // A second name of a file is no document of its own: its first name
    // tells what became of it.
    size_t skipped = tally.skipped() - tally.of(DocStatus::duplicate);
    if (strict && (tally.of(DocStatus::convertedWithComplaints) > 0 || skipped > 0))
        return 2;
    return 0;
}

}  // namespace qzconv
