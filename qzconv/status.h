#pragma once
// What became of one document of a run, and how a run's documents add up to
// its summary line and its exit status.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qzconv {

enum class DocStatus {
    converted,               // written without complaints
    convertedWithComplaints, // written; the converter complained
    failed,                  // could not be read, converted or written
    refused,                 // its output would replace or lead to an input
    encrypted,               // a password-protected document
    unsupported,             // not a document of a format we convert
    exists,                  // its output is there already (no --force)
    skipped,                 // no document: a link not followed, a FIFO, a device
    duplicate,               // another name of a file reported under its first name
};
inline constexpr size_t docStatusCount = 9;

// The status as the report writes it ("converted-with-complaints", ...).
std::string_view statusName(DocStatus status);

// The documents of a run counted by status.
struct Tally {
    std::array<size_t, docStatusCount> counts{};

    void add(DocStatus status) { ++counts[static_cast<size_t>(status)]; }
    size_t of(DocStatus status) const { return counts[static_cast<size_t>(status)]; }
    // exists, refused, encrypted, unsupported, skipped and duplicate.
    size_t skipped() const;
};

// "N converted, M with complaints, K failed, S skipped"; each document is
// counted once.
std::string summaryLine(const Tally& tally);

// The run's exit status: 0 when nothing failed, 2 when a document failed
// (with strict, also when one drew complaints or was skipped, a duplicate
// name apart), 130 when the run was interrupted.
int exitStatus(const Tally& tally, bool strict, bool interrupted);

}  // namespace qzconv
