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
    case DocStatus::updated: return "updated";
    }
    return "failed";
}

size_t Tally::skipped() const
{
    return of(DocStatus::exists) + of(DocStatus::refused) + of(DocStatus::encrypted) + of(DocStatus::unsupported);
}

std::string summaryLine(const Tally& tally)
{
    size_t updated = tally.of(DocStatus::updated);
    return std::to_string(tally.of(DocStatus::converted)) + " converted, " +
           (updated > 0 ? std::to_string(updated) + " updated, " : std::string()) +
           std::to_string(tally.of(DocStatus::convertedWithComplaints)) + " with complaints, " +
           std::to_string(tally.of(DocStatus::failed)) + " failed, " + std::to_string(tally.skipped()) + " skipped";
}

int exitStatus(const Tally& tally, bool strict, bool interrupted)
{
    if (interrupted)
        return 130;
    if (tally.of(DocStatus::failed) > 0)
        return 2;
    if (strict && (tally.of(DocStatus::convertedWithComplaints) > 0 || tally.skipped() > 0))
        return 2;
    return 0;
}

}  // namespace qzconv
