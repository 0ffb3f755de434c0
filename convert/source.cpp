// Opening a conversion's input and its output, and telling, at its end,
// whether the input was read whole.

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

void openTarget(TextStream& outFile, const Target& out, WriterHost& host)
{
    if (!out.fd) {
        outFile.createMemory();
        return;
    }
    // The stream closes what it writes, so it writes a copy of the caller's
    // descriptor, which stays open.
    if (!outFile.adopt(fcntl(*out.fd, F_DUPFD_CLOEXEC, 0), false))
        host.croak("can't write", "output: " + std::error_code(errno, std::generic_category()).message());
}

void openSource(ByteReader& reader, const Source& in, const Options& options, WriterHost& host)
{
    if (!in.path)
        reader.openView(in.bytes);
    else if (!reader.openUncopied(*in.path))
        host.croak("can't open", *in.path + ": " + std::error_code(errno, std::generic_category()).message());
    reader.setDeadline(options.deadline);
}

void limitOutput(OutputLimit& limit, const Source& in, const Options& options, Writer& w, TextStream& outFile,
                 ByteReader& reader)
{
    constexpr std::uint64_t leastDefault = std::uint64_t{1} << 30;
    constexpr std::uint64_t growthDefault = 1000;
    if (options.maxOutput)
        limit.most = *options.maxOutput;
    else
        limit.most = std::max(leastDefault, growthDefault * sourceSize(in).value_or(0));
    w.limitStreams(&limit);
    outFile.setLimit(&limit);
    reader.stopPast(&limit);
}

void mergeWithReason(const std::function<void()>& merge, const TextStream& outFile, const Writer& w,
                     WriterHost& host)
{
    try {
        merge();
    } catch (const Fatal&) {
        std::string_view name = "output";
        int error = outFile.errorCode();
        for (const Writer::GroupTemp& t : w.groupTemps())
            if (error == 0 && w.groupOf(t.g).file.errorCode() != 0) {
                error = w.groupOf(t.g).file.errorCode();
                name = t.kind;
            }
        if (error != 0)
            host.croak("can't write", std::string(name) + ": " + std::error_code(error, std::generic_category()).message());
        throw;
    }
}

void checkOutput(const OutputLimit& limit, WriterHost& host)
{
    if (limit.passed)
        host.croak("output past its limit of", std::to_string(limit.most) + " bytes");
}

void reserveMainText(Writer& w, const Source& in)
{
    constexpr std::uintmax_t slack = 1 << 12;
    // Past this the text grows as it comes.
    constexpr std::uintmax_t most = std::uintmax_t{1} << 30;
    if (std::optional<std::uintmax_t> size = sourceSize(in))
        w.reserveStream(MAIN, static_cast<size_t>(std::min(2 * *size + slack, most)));
}

void checkInput(const ByteReader& reader, const Source& in, WriterHost& host)
{
    if (reader.expired())
        host.croak("timed out", "");
    if (reader.failed())
        host.croak("can't read", in.name());
    if (std::optional<std::string> change = reader.changeSinceOpen())
        host.croak("input changed while it was read", "(" + *change + ")");
}

}  // namespace qz::convert_detail
