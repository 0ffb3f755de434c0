// Converts a document with perfconv under fuzzed options. The input is the
// option text, up to the first line end (at most 64 bytes), then the
// document. The option text is cut at blanks into arguments; only arguments
// that begin with a hyphen are kept, so the fuzzer can never name a file.
// Numbers are cut to three digits: a margin of thousands of columns writes
// every line that wide, which makes a long document slow by nature.

#include <cstdio>
#include <sstream>
#include <vector>

#include "fuzz/harness.h"
#include "perfconv/perfconv.h"

namespace {

constexpr size_t maxOptionText = 64;
constexpr size_t maxDigits = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string cutNumbers(std::string_view arg)
{
    std::string cut;
    size_t run = 0;
    for (char c : arg) {
        run = isDigit(c) ? run + 1 : 0;
        if (run <= maxDigits)
            cut += c;
    }
    return cut;
}

std::vector<std::string> optionArguments(std::string_view text)
{
    std::vector<std::string> args;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > i && text[i] == '-')
            args.push_back(cutNumbers(text.substr(i, end - i)));
        i = end + 1;
    }
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input = qzfuzz::asText(data, size);
    size_t lineEnd = input.substr(0, maxOptionText).find('\n');
    std::string_view options = lineEnd == std::string_view::npos ? std::string_view() : input.substr(0, lineEnd);
    std::string_view document = lineEnd == std::string_view::npos ? input : input.substr(lineEnd + 1);

    const std::string in = qzfuzz::scratchDir() + "/in.wp";
    const std::string out = qzfuzz::scratchDir() + "/out.qz";
    qzfuzz::writeFile(in, document);
    std::vector<std::string> args{"perfconv"};
    for (std::string& a : optionArguments(options))
        args.push_back(std::move(a));
    args.push_back(in);
    args.push_back(out);
    std::remove(out.c_str());
    std::ostringstream err;
    int status = perfconv::run(args, {err, qz::TempPlace::anonymous});
    qzfuzz::expectSane(qzfuzz::perfconv(), {status, status == 1 ? std::string() : qzfuzz::readFile(out), err.str()}, true);
    return 0;
}
