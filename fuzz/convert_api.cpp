// Converts arbitrary bytes through the library: the first byte chooses the
// format and the options, the rest is the document, also given to format
// detection. A conversion must end converted with a whole document, or
// failed with a fatal error that a document may cause and no output. Half
// the inputs are converted again under a limit of half their output, which
// they must fail at, writing no more than it.

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "\nqzfuzz: %s\n", why);
    std::abort();
}

// The same conversion held to a limit below its output, to memory and to a
// descriptor: it fails at the limit, with nothing past it written.
void expectWithinLimit(std::string_view doc, qz::Format format, qz::Options options, size_t whole)
{
    const uint64_t most = whole / 2;
    options.maxOutput = most;
    const std::string limitError = "output past its limit of " + std::to_string(most) + " bytes";
    qz::Result held = qz::convert(doc, format, options);
    if (held.output.size() > most)
        fail("an output past its limit");
    if (whole > 0 && (held.status != qz::Status::failed || held.error != limitError))
        fail("an output past its limit did not fail for it");
    int fd = memfd_create("qzfuzz-output", MFD_CLOEXEC);
    if (fd < 0)
        fail("no memfd for the output");
    qz::Result written = qz::convertTo(doc, format, fd, options);
    struct stat st {};
    if (fstat(fd, &st) != 0 || static_cast<uint64_t>(st.st_size) > most)
        fail("a descriptor written past the output limit");
    close(fd);
    if (whole > 0 && written.error != limitError)
        fail("an output to a descriptor past its limit did not fail for it");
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
    if (size % 2 == 1)
        expectWithinLimit(doc, format, optionsOf(data[0]), r.output.size());
    bool failed = r.status == qz::Status::failed;
    std::string err = failed ? " error: " + r.error : std::string();
    const qzfuzz::Program& program = format == qz::Format::ws ? qzfuzz::starconv() : qzfuzz::perfconv();
    qzfuzz::expectSane(program, {failed ? 2 : 0, r.output, err}, false);
    return 0;
}
