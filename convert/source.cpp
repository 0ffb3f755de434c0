// The library's ends of a run: opening a conversion's input and its output,
// and where the groups' streams live.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <fcntl.h>

#include "convert/drivers.h"

namespace qz::convert_detail {

namespace {

// The input's size in bytes; none for a file whose size cannot be told.
std::optional<std::uintmax_t> sourceSize(const Source& in)
{
    if (!in.path)
        return in.bytes.size();
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(*in.path, ec);
    if (ec)
        return std::nullopt;
    return size;
}

}  // namespace

TempPlace tempsFor(const Source& in, const Target& out, const Options& options)
{
    if (!out.fd)
        return TempPlace::memory;
    std::optional<std::uintmax_t> size = sourceSize(in);
    return size && *size <= options.groupsInMemoryUpTo ? TempPlace::memory : TempPlace::anonymous;
}

void LibraryEnds::openInput(ConverterHost& host)
{
    host.inName = in_.name();
    if (!in_.path)
        host.inFile.openView(in_.bytes);
    else if (!host.inFile.openUncopied(*in_.path))
        host.croak("can't open", *in_.path + ": " + std::error_code(errno, std::generic_category()).message());
    host.inFile.setDeadline(options_.deadline);
}

void LibraryEnds::openOutput(ConverterHost& host)
{
    host.outName = "output";
    if (!out_.fd) {
        host.outFile.createMemory();
        return;
    }
    // The stream closes what it writes, so it writes a copy of the caller's
    // descriptor, which stays open.
    if (!host.outFile.adopt(fcntl(*out_.fd, F_DUPFD_CLOEXEC, 0), false))
        host.croak("can't write", "output: " + std::error_code(errno, std::generic_category()).message());
}

// Room for the main text of the document read from the source, which the
// output takes over at the end: twice the input's size, as margins and
// escapes make the text longer (up to a limit).
void LibraryEnds::begin(ConverterHost& host)
{
    constexpr std::uintmax_t slack = 1 << 12;
    // Past this the text grows as it comes.
    constexpr std::uintmax_t most = std::uintmax_t{1} << 30;
    if (std::optional<std::uintmax_t> size = sourceSize(in_))
        host.w.reserveStream(MAIN, static_cast<size_t>(std::min(2 * *size + slack, most)));
}

}  // namespace qz::convert_detail
