// Opening a conversion's input and telling, at its end, whether it was read
// whole.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "convert/drivers.h"

namespace qz::convert_detail {

void openSource(ByteReader& reader, const Source& in, const Options& options, WriterHost& host)
{
    if (!in.path)
        reader.openView(in.bytes);
    else if (!reader.openUncopied(*in.path))
        host.croak("can't open", *in.path + ": " + std::error_code(errno, std::generic_category()).message());
    reader.setDeadline(options.deadline);
}

void reserveMainText(Writer& w, const Source& in)
{
    constexpr std::uintmax_t slack = 1 << 16;
    // Past this the text grows as it comes.
    constexpr std::uintmax_t most = std::uintmax_t{1} << 30;
    std::error_code ec;
    std::uintmax_t size = in.path ? std::filesystem::file_size(*in.path, ec) : in.bytes.size();
    if (!ec)
        w.reserveStream(MAIN, static_cast<size_t>(std::min(2 * size + slack, most)));
}

void checkInput(const ByteReader& reader, const Source& in, WriterHost& host)
{
    if (reader.expired())
        host.croak("timed out", "");
    if (reader.failed())
        host.croak("can't read", in.name());
}

}  // namespace qz::convert_detail
