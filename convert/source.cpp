// The library's ends of a run: opening a conversion's input and its output,
// and where the groups' streams live.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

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
    // The caller's descriptor stays open and the caller's.
    if (!host.outFile.borrow(*out_.fd))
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
    std::optional<std::uintmax_t> size = sourceSize(in_);
    if (size)
        host.w.reserveStream(MAIN, static_cast<size_t>(std::min(2 * *size + slack, most)));
    constexpr std::uint64_t leastDefault = std::uint64_t{1} << 30;
    constexpr std::uint64_t growthDefault = 1000;
    limit_.most = options_.maxOutput.value_or(std::max(leastDefault, growthDefault * size.value_or(0)));
    host.w.limitStreams(&limit_);
    host.outFile.setLimit(&limit_);
    host.inFile.stopPast(&limit_);
}

void LibraryEnds::abandon(ConverterHost& host)
{
    if (limit_.passed)
        host.croak("output past its limit of", std::to_string(limit_.most) + " bytes");
    std::string_view name = "output";
    int error = host.outFile.errorCode();
    for (const Writer::GroupTemp& t : host.w.groupTemps())
        if (error == 0 && host.w.groupOf(t.g).file.errorCode() != 0) {
            error = host.w.groupOf(t.g).file.errorCode();
            name = t.kind;
        }
    if (error != 0)
        host.croak("can't write", std::string(name) + ": " + std::error_code(error, std::generic_category()).message());
}

}  // namespace qz::convert_detail
