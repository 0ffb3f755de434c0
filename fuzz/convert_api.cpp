// Converts arbitrary bytes through the library: the first byte chooses the
// format and the options, the rest is the document, also given to format
// detection. A conversion must end converted with a whole document, or
// failed with a fatal error that a document may cause and no output.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/harness.h"
#include "qz/convert.h"

namespace {

constexpr std::size_t complaintsKept = 4;

// Bits 0-1 the format, 2 whole lines, 3 summary, 4 small scripts, 5 trick
// mode, 6-7 the margin.
qz::Options optionsOf(uint8_t choice)
{
    constexpr int margins[] = {10, 0, 3, 70};
    qz::Options o;
    o.wholeLines = (choice & 0x04) != 0;
    o.summary = (choice & 0x08) != 0;
    o.smallScripts = (choice & 0x10) != 0;
    if (choice & 0x20)
        o.trickMacros = "the 7 a\r\n\\02x 6 b\r\nalpha 7 a\r\n";
    o.margin = margins[choice >> 6];
    o.complaintsKept = complaintsKept;
    return o;
}

qz::Format formatOf(uint8_t choice)
{
    switch (choice & 0x03) {
    case 0: return qz::Format::wp42;
    case 1: return qz::Format::wp50;
    default: return qz::Format::ws;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::string_view doc = qzfuzz::asText(data + 1, size - 1);
    qz::detect(doc, "doc.wp");
    qz::Format format = formatOf(data[0]);
    qz::Result r = qz::convert(doc, format, optionsOf(data[0]));
    if (r.complaints.size() > complaintsKept || r.complaints.size() > r.complaintCount) {
        std::fprintf(stderr, "\nqzfuzz: more complaints kept than asked for or counted\n");
        std::abort();
    }
    bool failed = r.status == qz::Status::failed;
    std::string err = failed ? " error: " + r.error : std::string();
    const qzfuzz::Program& program = format == qz::Format::ws ? qzfuzz::starconv() : qzfuzz::perfconv();
    qzfuzz::expectSane(program, {failed ? 2 : 0, r.output, err}, false);
    return 0;
}
