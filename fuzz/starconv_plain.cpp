// Converts arbitrary bytes with starconv in plain mode.

#include <cstdio>
#include <sstream>

#include "fuzz/harness.h"
#include "starconv/starconv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = qzfuzz::scratchDir() + "/doc.ws";
    qzfuzz::writeFile(in, qzfuzz::asText(data, size));
    const std::string output = qzfuzz::scratchDir() + "/doc.QZD";
    // The directory is shared by successive inputs, so a document left by the last run would
    // otherwise be taken for this one's.
    std::remove(output.c_str());
    std::ostringstream err, out;
    int status = starconv::run({"starconv", in}, {err, out, qz::TempPlace::anonymous});
    qzfuzz::expectSane(qzfuzz::starconv(), {status, qzfuzz::readFile(output), err.str()}, false);
    return 0;
}
