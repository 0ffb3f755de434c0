// Converts a WordPerfect 6 document with perfconv, with -s so that the
// summary and comments are read too. The input is the whole file; its head
// is made to name WordPerfect 6 (the mark, product, file type and major
// version set, a document offset below the head's size raised to it), so
// that every input reaches the 6.x translator and its prefix.

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "fuzz/harness.h"
#include "perfconv/perfconv.h"

namespace {

constexpr size_t headSize = 16;

std::string asWp6(std::string_view input)
{
    std::string doc(input);
    if (doc.size() < headSize)
        doc.resize(headSize, '\0');
    doc.replace(0, 4, "\xFFWPC");
    if (std::all_of(doc.begin() + 5, doc.begin() + 8, [](char c) { return c == 0; }) &&
        static_cast<unsigned char>(doc[4]) < headSize)
        doc[4] = static_cast<char>(headSize);
    doc[8] = 1;
    doc[9] = 0x0A;
    doc[10] = 2;
    return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = qzfuzz::scratchDir() + "/in.wpd";
    const std::string out = qzfuzz::scratchDir() + "/out.qz";
    qzfuzz::writeFile(in, asWp6(qzfuzz::asText(data, size)));
    std::remove(out.c_str());
    std::ostringstream err;
    int status = perfconv::run({"perfconv", "-s", in, out}, {err, qz::TempPlace::anonymous});
    qzfuzz::expectSane(qzfuzz::perfconv(), {status, qzfuzz::readFile(out), err.str()}, false);
    return 0;
}
