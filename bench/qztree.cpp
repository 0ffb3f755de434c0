// Writes a folder tree of generated documents for the archive benchmark:
// qztree DIR COUNT KILOBYTES puts COUNT documents of about KILOBYTES each,
// WordPerfect 4.2, WordPerfect 5.0 and WordStar in turn, a hundred to a
// folder, under DIR (d000/doc00000.wp, ...).

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/docgen.h"

namespace {

bool number(std::string_view text, size_t& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

std::string documentName(size_t i, qzbench::Format f)
{
    char name[48];
    std::snprintf(name, sizeof name, "d%03zu/doc%05zu.%s", i / 100, i, f == qzbench::Format::wordstar ? "ws" : "wp");
    return name;
}

}  // namespace

int main(int argc, char** argv)
{
    size_t count = 0;
    size_t kilobytes = 0;
    if (argc != 4 || !number(argv[2], count) || !number(argv[3], kilobytes)) {
        std::cerr << "usage: qztree DIR COUNT KILOBYTES\n";
        return 1;
    }
    const qzbench::Format formats[] = {qzbench::Format::wp42, qzbench::Format::wp50, qzbench::Format::wordstar};
    // Sixteen seeds per format, so that neighbouring documents differ.
    for (size_t i = 0; i < count; ++i) {
        qzbench::Format f = formats[i % 3];
        std::filesystem::path path = std::filesystem::path(argv[1]) / documentName(i, f);
        if (i % 100 == 0)
            std::filesystem::create_directories(path.parent_path());
        std::string bytes = qzbench::generate(f, kilobytes * 1024, static_cast<uint32_t>(i % 16 + 1));
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "qztree: can't write " << path << '\n';
            return 2;
        }
    }
    return 0;
}
