// Converts a document with starconv in trick mode, with a fuzzed trick
// macro file beside it. The input is a flag byte (bit 0 selects small trick
// mode), the trick file up to the first 0x00 byte, then the document.

#include <cstdio>
#include <sstream>

#include "fuzz/harness.h"
#include "starconv/starconv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input = qzfuzz::asText(data, size);
    bool small = !input.empty() && (input[0] & 1) != 0;
    if (!input.empty())
        input.remove_prefix(1);
    size_t split = input.find('\0');
    std::string_view trick = input.substr(0, split);
    std::string_view document = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const std::string in = qzfuzz::scratchDir() + "/doc.ws";
    const std::string macros = qzfuzz::scratchDir() + "/macros.tm";
    qzfuzz::writeFile(in, document);
    qzfuzz::writeFile(macros, trick);
    std::vector<std::string> args{"starconv", in, "-t:" + macros};
    if (small)
        args.emplace_back("small");
    const std::string output = qzfuzz::scratchDir() + "/doc.QZD";
    std::remove(output.c_str());
    std::ostringstream err, out;
    int status = starconv::run(args, {err, out, qz::TempPlace::anonymous});
    qzfuzz::expectSane(qzfuzz::starconv(), {status, qzfuzz::readFile(output), err.str()}, false);
    return 0;
}
