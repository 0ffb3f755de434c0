// Opening a conversion's input and telling, at its end, whether it was read
// whole.

#include <cerrno>
#include <system_error>

#include "drivers.h"

namespace qz::convert_detail {

void openSource(ByteReader& reader, const Source& in, const Options& options, WriterHost& host)
{
    if (!in.path)
        reader.openView(in.bytes);
    else if (!reader.open(*in.path))
        host.croak("can't open", *in.path + ": " + std::error_code(errno, std::generic_category()).message());
    reader.setDeadline(options.deadline);
}

void checkInput(const ByteReader& reader, const Source& in, WriterHost& host)
{
    if (reader.expired())
        host.croak("timed out", "");
    if (reader.failed())
        host.croak("can't read", in.name());
}

}  // namespace qz::convert_detail
