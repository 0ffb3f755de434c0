// Converts arbitrary bytes with perfconv, default options. The first byte
// decides the version: 0xFF a WordPerfect 5.0 file, anything else 4.2.

#include <cstdio>
#include <sstream>

#include "fuzz/harness.h"
#include "perfconv/perfconv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = qzfuzz::scratchDir() + "/in.wp";
    const std::string out = qzfuzz::scratchDir() + "/out.qz";
    qzfuzz::writeFile(in, qzfuzz::asText(data, size));
    std::remove(out.c_str());
    std::ostringstream err;
    int status = perfconv::run({"perfconv", in, out}, {err, qz::TempPlace::anonymous});
    qzfuzz::expectSane(qzfuzz::perfconv(), {status, qzfuzz::readFile(out), err.str()}, false);
    return 0;
}
